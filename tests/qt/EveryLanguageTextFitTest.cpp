// Every window in every language the program carries, in one run: each text
// fits its control, every control lies inside its window, and English keeps
// the layout's sizes. Run at each resolution the build lists, with Qt's
// scale factor standing for the display's (QT_SCALE_FACTOR).

#include "QtAboutWindow.h"
#include "QtChooserWindow.h"
#include "QtMainWindow.h"
#include "RecordingMessageBoxes.h"

#include "CatalogueWords.h"
#include "Logo.h"
#include "WindowLayout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A language's name paired with its catalogue held in memory, so each test can build its windows
// in that language without changing the process's locale.
struct Language {
    std::string name;
    // The compiled catalogue's bytes; none for English.
    std::string catalogue;

    // The callback captures this and returns a view of catalogue, not a copy. The Language must
    // therefore neither move nor die while that callback or view is in use, which the static list
    // in everyLanguage() provides.
    rules::Words words() const
    {
        return rules::catalogueWords([this] { return std::string_view(catalogue); });
    }
};

// English and each language of po/LINGUAS, from the catalogues the build
// compiled into its locale folder.
const std::vector<Language>& everyLanguage()
{
    // Read once, on the first call, and const from then on, so the references and views that the
    // tests take from it stay valid.
    static const std::vector<Language> languages = [] {
        std::vector<Language> read{{"en", ""}};
        // The names are split at white space: "de fr" would give two entries after the "en" put in
        // first.
        std::istringstream names(BUNKWICK_LANGUAGES);
        for (std::string name; names >> name;) {
            const std::string path = std::string(BUNKWICK_LOCALE_DIR) + "/" + name + "/LC_MESSAGES/bunkwick.mo";
            std::ifstream file(path, std::ios::binary);
            std::ostringstream bytes;
            // When the file could not be opened, or is empty, this copies nothing and leaves bytes
            // empty.
            bytes << file.rdbuf();
            read.push_back({name, bytes.str()});
            // Both halves are needed: the stream's state shows a file that did not open, and the
            // empty string shows one that opened but held nothing. ADD_FAILURE does not stop the
            // reading, so one run names each catalogue that is absent; the failure counts against
            // whichever test called first.
            if (!file || read.back().catalogue.empty())
                ADD_FAILURE() << path << " could not be read: build the target catalogues first";
        }
        return read;
    }();
    return languages;
}

// Takes a direct child of the client area, because geometry() is relative to the parent. Returning
// an AssertionResult lets a failure name the control and its numbers.
testing::AssertionResult inside(const QWidget* control, const QSize& client)
{
    const QRect place = control->geometry();
    // QRect's right() and bottom() are the last pixels inside, hence the strict comparison: at
    // left 10 and width 90, right() is 99 and fits a client 100 wide, while width 91 gives 100 and
    // fails.
    if (place.left() >= 0 && place.top() >= 0 && place.right() < client.width() && place.bottom() < client.height())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << control->objectName().toStdString() << " at " << place.left() << ","
                                       << place.top() << " to " << place.right() << "," << place.bottom()
                                       << " in a client area of " << client.width() << " x " << client.height();
}

// Measures the text as a single line, so it does not suit a label that wraps.
testing::AssertionResult labelFits(const QLabel* label)
{
    const int text = QFontMetrics(label->font()).horizontalAdvance(label->text());
    if (label->width() >= text)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << label->text().toStdString() << "\" is " << text
                                       << " wide in a label of " << label->width();
}

// A caption fits where its text and the frame its style draws each side fit.
testing::AssertionResult captionFits(const QPushButton* button)
{
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    // The frame counts twice, once for each side: with a frame of 2, a caption 60 wide needs a
    // button of at least 64.
    const int frame = 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int text = button->fontMetrics().horizontalAdvance(caption);
    if (button->width() >= text + frame)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << caption.toStdString() << "\" is " << text << " wide, with its frame "
                                       << text + frame << ", in a button of " << button->width();
}

// Stops at direct children because a deeper widget's geometry is relative to its own parent and
// cannot be compared with client.
void expectEveryChildInside(const QWidget* window, const QSize& client)
{
    const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Without this, a window with no children would pass. In a helper, the failed ASSERT leaves
    // the helper alone; the calling test goes on.
    ASSERT_FALSE(children.isEmpty());
    for (const QWidget* child : children) {
        // A child that is a window of its own, such as a menu, is placed on the screen and not in
        // the client area.
        if (!child->isWindow()) {
            EXPECT_TRUE(inside(child, client));
        }
    }
}

TEST(EveryLanguageTextFit, HasAFontForJapaneseAndChinese)
{
    // Without one, their texts are drawn as boxes of the right count and no
    // width check could tell.
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        << "no font for Japanese: install fonts-wqy-microhei (scripts/install-deps.sh --tests)";
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "no font for Chinese: install fonts-wqy-microhei (scripts/install-deps.sh --tests)";
}

TEST(EveryLanguageTextFit, MainWindowFitsEveryTextAndGrowsOnlyForOtherLanguages)
{
    namespace places = layout::frmMain;
    for (const Language& language : everyLanguage()) {
        // Adds the language's name to each failure in this pass. The checks in the loop are
        // non-fatal, so one language that does not fit leaves the others still measured.
        SCOPED_TRACE(language.name);
        RecordingMessageBoxes boxes;
        MainServices services;
        services.words = language.words();
        // The window is measured without a call to show(), so its sizes must be settled when the
        // constructor returns.
        QtMainWindow window(std::move(services), boxes);
        const QWidget* client = window.centralWidget();
        for (const QLabel* label : {window.Label1, window.Label2})
            EXPECT_TRUE(labelFits(label));
        for (const QPushButton* button : {window.btnSave, window.btnReadme, window.btnCancel})
            EXPECT_TRUE(captionFits(button));
        EXPECT_LE(window.Label1->geometry().right(), window.edtFN->x()) << "the label runs into the name box";
        // The menu bar's size hint is the width it wants with its titles side by side; with less
        // room, Qt moves titles behind an extension button.
        EXPECT_LE(window.MainMenu->sizeHint().width(), client->width()) << "a menu's title is hidden";
        expectEveryChildInside(client, client->size());
        // A longer language may widen the window but not make it taller or narrower: a client 40
        // pixels over ClientWidth passes here, though for "en" it fails the check below.
        EXPECT_GE(client->width(), places::ClientWidth);
        EXPECT_EQ(client->height(), places::ClientHeight);
        if (language.name == "en") {
            EXPECT_EQ(client->width(), places::ClientWidth);
        }
        std::cout << language.name << ": main window " << client->width() << " wide, "
                  << client->width() - places::ClientWidth << " more than laid out\n";
    }
}

TEST(EveryLanguageTextFit, AboutWindowFitsEveryText)
{
    namespace places = layout::frmAbout;
    for (const Language& language : everyLanguage()) {
        SCOPED_TRACE(language.name);
        RecordingMessageBoxes boxes;
        QtAboutWindow about(boxes, {BUNKWICK_EXECUTABLE, logoJpeg(), language.words()});
        // Building the window, logo included, must not have raised a message.
        EXPECT_TRUE(boxes.met.empty());
        for (const QLabel* label : {about.lblTitle, about.lblVersion, about.lblCopyright}) {
            // An empty text is 0 pixels wide and would pass labelFits, so a label left without its
            // words is caught here.
            EXPECT_FALSE(label->text().isEmpty());
            EXPECT_TRUE(labelFits(label));
        }
        EXPECT_TRUE(captionFits(about.btnOK));
        expectEveryChildInside(&about, about.size());
        if (language.name == "en") {
            // English has to match the size laid out exactly; for the other languages the width is
            // just printed.
            EXPECT_EQ(about.size(), QSize(places::ClientWidth, places::ClientHeight));
        }
        std::cout << language.name << ": About window " << about.width() << " wide, "
                  << about.width() - places::ClientWidth << " more than laid out\n";
    }
}

// The list's label and the buttons; the line under the list wraps, and is
// checked where the chooser's own tests fill it.
TEST(EveryLanguageTextFit, ChooserFitsItsLabelAndButtons)
{
    for (const Language& language : everyLanguage()) {
        SCOPED_TRACE(language.name);
        RecordingMessageBoxes boxes;
        ChooserServices services;
        services.words = language.words();
        // Answers at once with an empty result and uses neither the stop flag nor the callback, so
        // no disk is searched while the label and buttons are measured.
        services.findCopies = [](const std::atomic<bool>&, const gamesearch::CopyFound&) {
            return gamesearch::SearchResult{};
        };
        QtChooserWindow window(std::move(services), boxes);
        EXPECT_TRUE(labelFits(window.lblCopies));
        for (const QPushButton* button : {window.btnBrowse, window.btnOK, window.btnCancel})
            EXPECT_TRUE(captionFits(button));
        EXPECT_LE(window.btnBrowse->geometry().right(), window.btnOK->x()) << "Browse runs into OK";
        expectEveryChildInside(&window, window.size());
    }
}

} // namespace
