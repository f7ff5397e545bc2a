#include "About.h"

#include "AboutWindowView.h"
#include "ApplicationTitle.h"
#include "Placed.h"
#include "SystemCharacterSet.h"
#include "VersionInfo.h"

#include <algorithm>

namespace {

// Gap between the logo and the lines beside it.
constexpr int besideLogo = 10;
// Room a line keeps to the window's edge: the copyright line's own left edge
// where it fits as laid out.
constexpr int edgeMargin = 8;

} // namespace

TfrmAbout::TfrmAbout(AboutWindowView& view, MessageBoxes& boxes, std::string versionFile, rules::Words words)
    : m_view(view)
    , m_boxes(boxes)
    , m_versionFile(std::move(versionFile))
    , m_words(std::move(words))
{
}

void TfrmAbout::FormCreate()
{
    using Label = AboutWindowView::Label;
    m_view.setWindowCaption(m_words.text("About Bunkwick"));
    const int linesLeft = m_view.logoWidth() + besideLogo;
    const int titleWidth = m_view.setLabelCaption(Label::Title, ApplicationTitle);
    m_view.moveLabel(Label::Title, linesLeft);

    TVersionInfo versionInfo(m_boxes, m_versionFile);
    // TRANSLATORS: %1$s is the version number, as in "1.0.1.0".
    const std::string version =
        rules::placed(versionInfo.GetFileFlag(1) ? m_words.text("Version: %1$s Beta") : m_words.text("Version: %1$s"),
                      {platform::fromSystemCharacterSet(versionInfo.GetVersionString(3))});
    const int versionWidth = m_view.setLabelCaption(Label::Version, version);
    m_view.moveLabel(Label::Version, linesLeft);

    const int copyrightWidth =
        m_view.setLabelCaption(Label::Copyright, platform::fromSystemCharacterSet(versionInfo.GetVersionString(5)));
    // The text as the system's font draws it may need more room than the
    // window was laid out with: the window widens rather than cut a line.
    const int needed = std::max({linesLeft + titleWidth + edgeMargin, linesLeft + versionWidth + edgeMargin,
                                 edgeMargin + copyrightWidth + edgeMargin});
    if (needed > m_view.clientWidth())
        m_view.widenClient(needed);
    // Centred, each half truncated toward zero.
    m_view.moveLabel(Label::Copyright, m_view.clientWidth() / 2 - copyrightWidth / 2);
}
