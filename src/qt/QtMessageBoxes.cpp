#include "QtMessageBoxes.h"

#include "ClassicFont.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// A message box wraps a long detail to half the screen at most, 500 pixels,
// which breaks a sentence of advice into many short lines, and a path after
// any slash. The detail is made as wide as its widest line instead, which
// keeps each line whole, as far as the screen leaves room beside the symbol.
void giveTheDetailItsWidth(QMessageBox& box, const QString& detail)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!label)
        return;
    const QFontMetricsF metrics(label->font());
    qreal widest = 0;
    for (const QString& line : detail.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    label->setMinimumWidth(std::min(static_cast<int>(std::ceil(widest)), QtMessageBoxes::widestDetail(box)));
}

} // namespace

std::unique_ptr<QMessageBox> QtMessageBoxes::makeBox(Kind kind, const std::string& text, const std::string& detail,
                                                     QWidget* parent) const
{
    const QMessageBox::Icon icon = kind == Kind::Error     ? QMessageBox::Critical
                                   : kind == Kind::Warning ? QMessageBox::Warning
                                                           : QMessageBox::NoIcon;
    // The texts break lines the Windows way; a label wants a bare line feed.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto box =
        std::make_unique<QMessageBox>(icon, QString::fromStdString(caption(kind)), shown, QMessageBox::Ok, parent);
    // Names and paths in the texts are shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    const QString shownDetail = QString::fromStdString(detail);
    box->setInformativeText(shownDetail);
    if (auto* detailLabel = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        detailLabel->setTextFormat(Qt::PlainText);
    box->setFont(classicFont());
    box->setWindowModality(Qt::ApplicationModal);
    giveTheDetailItsWidth(*box, shownDetail);
    return box;
}

int QtMessageBoxes::widestDetail(const QMessageBox& box)
{
    // A message box grows to the whole width of a small screen, and on a
    // larger one to 480 pixels less, at most 1000; any wider text it breaks
    // anywhere, inside words too. The symbol and the margins take the rest.
    const int screen = box.screen()->availableGeometry().width();
    const int boxAtMost = screen <= 1024 ? screen : std::min(screen - 480, 1000);
    constexpr int symbolAndMargins = 100;
    return boxAtMost - symbolAndMargins;
}

void QtMessageBoxes::present(Kind kind, const std::string& text, const std::string& detail)
{
    makeBox(kind, text, detail, QApplication::activeWindow())->exec();
}
