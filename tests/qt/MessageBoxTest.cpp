#include "QtMessageBoxes.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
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
    ShownBox shown{QtMessageBoxes::makeBox(MessageBoxes::Kind::Error, MissingNotice, detail, nullptr)};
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

// A folder's or a file's name may look like markup; the box shows its
// characters, as a screen reader then reads them too.
TEST(MessageBox, ShowsNamesThatLookLikeMarkupAsTheyAre)
{
    const std::string text = "<b>.dll could not be written.";
    const std::string detail = "Bunkwick looked for it in this folder:\n/home/anna/<i>games</i>";
    const std::unique_ptr<QMessageBox> box = QtMessageBoxes::makeBox(MessageBoxes::Kind::Error, text, detail, nullptr);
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
