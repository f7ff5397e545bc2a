#include "About.h"

#include "AboutWindowView.h"
#include "ApplicationTitle.h"
#include "NameText.h"
#include "VersionInfo.h"

namespace {

// Gap between the logo and the lines beside it.
constexpr int besideLogo = 10;

} // namespace

TfrmAbout::TfrmAbout(AboutWindowView& view, MessageBoxes& boxes, std::string versionFile)
    : m_view(view)
    , m_boxes(boxes)
    , m_versionFile(std::move(versionFile))
{
}

void TfrmAbout::FormCreate()
{
    using Label = AboutWindowView::Label;
    m_view.setWindowCaption(std::string("About ") + ApplicationTitle);
    m_view.setLabelCaption(Label::Title, ApplicationTitle);
    m_view.moveLabel(Label::Title, m_view.logoWidth() + besideLogo);

    TVersionInfo versionInfo(m_boxes, m_versionFile);
    std::string version = "Version: " + nameText(versionInfo.GetVersionString(3));
    if (versionInfo.GetFileFlag(1))
        version += " Beta";
    m_view.setLabelCaption(Label::Version, version);
    m_view.moveLabel(Label::Version, m_view.logoWidth() + besideLogo);

    const int copyrightWidth = m_view.setLabelCaption(Label::Copyright, nameText(versionInfo.GetVersionString(5)));
    // Centred, each half truncated toward zero; a line wider than the window
    // starts left of it and is cut on both sides.
    m_view.moveLabel(Label::Copyright, m_view.clientWidth() / 2 - copyrightWidth / 2);
}
