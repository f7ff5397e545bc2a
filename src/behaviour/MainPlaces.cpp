#include "MainPlaces.h"

#include "LeftToFit.h"

#include <algorithm>

namespace {

namespace places = layout::frmMain;

// The room the layout leaves between the window's edge and the first button;
// a label that grows keeps it too.
constexpr int Margin = places::btnSave.left;
constexpr int ButtonGap = places::btnReadme.left - (places::btnSave.left + places::btnSave.width);
constexpr int RightMargin = places::ClientWidth - (places::btnCancel.left + places::btnCancel.width);

layout::Place widened(layout::Place place, int width)
{
    place.width = std::max(place.width, width);
    return place;
}

} // namespace

MainPlaces MainPlaces::forNeeds(const Needs& needs)
{
    MainPlaces grown{places::ClientWidth, places::ClientHeight, places::Label2, places::Label1,
                     places::edtFN,       places::btnSave,      places::btnReadme, places::btnCancel};

    // The name box moves right as far as its label needs, and the window
    // with it.
    grown.edtFN.left = std::max(places::edtFN.left, Margin + needs.newFolder);
    const int boxRow = places::ClientWidth + (grown.edtFN.left - places::edtFN.left);

    // The buttons widen for their captions, each one pushing the next along.
    grown.btnSave = widened(places::btnSave, needs.save);
    grown.btnReadme = widened(places::btnReadme, needs.readme);
    grown.btnReadme.left = grown.btnSave.left + grown.btnSave.width + ButtonGap;
    grown.btnCancel = widened(places::btnCancel, needs.cancel);
    grown.btnCancel.left = grown.btnReadme.left + grown.btnReadme.width + ButtonGap;
    const int buttonRow = grown.btnCancel.left + grown.btnCancel.width + RightMargin;

    grown.clientWidth = std::max({places::ClientWidth, boxRow, buttonRow, 2 * Margin + needs.currentFolder,
                                  needs.menuBar});

    grown.Label1.width = needs.newFolder;
    grown.Label1.left = leftToFit(places::Label1.left, grown.edtFN.left, needs.newFolder);
    grown.Label2.width = needs.currentFolder;
    grown.Label2.left = leftToFit(places::Label2.left, grown.clientWidth - Margin, needs.currentFolder);
    return grown;
}
