#include "QtMessageBoxes.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

const std::string MissingNotice = "FileManager.dll not found. \r\nBunkwick will now exit.";

// The lines the label shows at its width: it lays out each paragraph of its
// text by itself, breaking where the line-breaking rules allow.
std::vector<QString> shownLines(const QLabel& label)
{
    std::vector<QString> lines;
    for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return lines;
}

struct ShownBox {
    std::unique_ptr<QMessageBox> box;
    QLabel* detail = nullptr;
};

ShownBox show(const std::string& detail)
{
    ShownBox shown{QtMessageBoxes().makeBox(MessageBoxes::Kind::Error, MissingNotice, detail, nullptr)};
    shown.box->setWindowModality(Qt::NonModal);
    shown.box->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.box.get()));
    shown.detail = shown.box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    return shown;
}

struct FolderCase {
    const char* what;
    std::string folder;

    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.what; }
};

class FolderInTheDetail : public testing::TestWithParam<FolderCase> {};

// The label breaks lines after a slash and at spaces, so a narrow box cuts a
// path inside a name, even right after its first slash.
TEST_P(FolderInTheDetail, StaysWholeOnALineOfItsOwn)
{
    const std::string detail = "Bunkwick looked for it in this folder:\n" + GetParam().folder
                               + "\n\nStart Bunkwick from the game's folder, the one that holds FileManager.dll.";
    const ShownBox shown = show(detail);
    ASSERT_NE(shown.detail, nullptr);
    const std::vector<QString> lines = shownLines(*shown.detail);
    const QString folder = QString::fromStdString(GetParam().folder);
    EXPECT_NE(std::find(lines.begin(), lines.end(), folder), lines.end())
        << "the folder is broken across lines; the detail is " << shown.detail->width() << " pixels wide";
    EXPECT_LE(shown.box->frameGeometry().width(), shown.box->screen()->availableGeometry().width());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderInTheDetail,
    testing::Values(FolderCase{"steam_library", "/home/anna/.steam/steam/steamapps/common/Silent Hunter III"},
                    FolderCase{"wine_prefix", "/home/anna/.wine/drive_c/Program Files (x86)/Ubisoft/SilentHunterIII"},
                    FolderCase{"own_prefix",
                               "/home/anna/Games/silent-hunter-3/drive_c/Program Files/Ubisoft/SilentHunterIII"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.what; });

TEST(MessageBox, ALongSentenceStillWrapsWithinTheScreen)
{
    const std::string sentence = "Close the game and any program that has the file open, make sure that "
                                 "FileManager.dll itself may be written, then press Save again.";
    const ShownBox shown = show(sentence + " " + sentence + " " + sentence);
    ASSERT_NE(shown.detail, nullptr);
    EXPECT_GT(shownLines(*shown.detail).size(), 1u);
    EXPECT_LE(shown.box->frameGeometry().width(), shown.box->screen()->availableGeometry().width());
}

struct DetailWidthCase {
    const char* what;
    std::string detail;

    friend void PrintTo(const DetailWidthCase& c, std::ostream* os) { *os << c.what; }
};

class DetailWidth : public testing::TestWithParam<DetailWidthCase> {};

// A box left to itself wraps a detail to 500 pixels at most, a long one
// into many short lines; it gets the width its widest line needs, as far as
// the screen has room, and each line as few breaks as that width allows.
TEST_P(DetailWidth, IsWhatTheWidestLineNeedsWithinTheScreen)
{
    const ShownBox shown = show(GetParam().detail);
    ASSERT_NE(shown.detail, nullptr);
    const QFontMetricsF metrics(shown.detail->font());
    const int room = QtMessageBoxes::widestDetail(*shown.box);
    const int width = shown.detail->contentsRect().width();
    std::size_t fewestLines = 0;
    qreal widest = 0;
    for (const QString& paragraph : shown.detail->text().split(QLatin1Char('\n'))) {
        const qreal advance = metrics.horizontalAdvance(paragraph);
        widest = std::max(widest, advance);
        fewestLines += std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(advance / room)));
    }
    EXPECT_GE(width, std::min(static_cast<int>(widest), room)) << "the detail is " << width << " pixels wide";
    // A break falls between words, so a long paragraph may take one line
    // more than its width alone would.
    EXPECT_LE(shownLines(*shown.detail).size(), fewestLines + 1) << "the detail is " << width << " pixels wide";
    EXPECT_LE(shown.box->frameGeometry().width(), shown.box->screen()->availableGeometry().width());
}

const std::string Advice = "Close the game and any program that has the file open, make sure that FileManager.dll "
                           "itself may be written, then press Save again.";

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailWidth,
    testing::Values(DetailWidthCase{"one_sentence_of_advice", Advice},
                    DetailWidthCase{"advice_with_the_systems_reason",
                                    "It is in this folder, but could not be opened. Close any program that holds "
                                    "FileManager.dll, make sure you may read it, then start Bunkwick again.\n\n"
                                    "(Permission denied)"},
                    DetailWidthCase{"three_sentences_wider_than_any_screen", Advice + " " + Advice + " " + Advice}),
    [](const testing::TestParamInfo<DetailWidthCase>& info) { return info.param.what; });

// A folder's or a file's name may look like markup; the box shows its
// characters, as a screen reader then reads them too.
TEST(MessageBox, ShowsNamesThatLookLikeMarkupAsTheyAre)
{
    const std::string text = "<b>.dll could not be written.";
    const std::string detail = "Bunkwick looked for it in this folder:\n/home/anna/<i>games</i>";
    const std::unique_ptr<QMessageBox> box = QtMessageBoxes().makeBox(MessageBoxes::Kind::Error, text, detail, nullptr);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* detailLabel = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(detailLabel, nullptr);
    for (const auto& [each, expected] : {std::pair{label, text}, std::pair{detailLabel, detail}}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(each);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name).toStdString(), expected);
    }
}

} // namespace
