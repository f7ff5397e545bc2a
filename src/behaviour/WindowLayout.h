#pragma once

// Where the controls of the windows go, in layout units: pixels at 96 dots
// per inch, as the windows were drawn, in Tahoma 8 pt. Each front end scales
// them for its display; the labels then size themselves to their text as
// drawn, and the rules in MainPlaces.cpp, LeftToFit.h and About.cpp move
// them, and widen the window, where a wider font or a longer text of
// another language needs the room.
namespace layout {

struct Place {
    int left;
    int top;
    int width;
    int height;

    friend constexpr bool operator==(const Place&, const Place&) = default;
};

// The main window: the name box and its labels above three buttons.
namespace frmMain {

inline constexpr int ClientWidth = 270;
inline constexpr int ClientHeight = 112;

inline constexpr Place Label2{28, 16, 194, 13};
inline constexpr Place Label1{44, 43, 159, 13};
inline constexpr Place edtFN{202, 41, 40, 21};
inline constexpr Place btnSave{8, 80, 75, 25};
inline constexpr Place btnReadme{96, 80, 75, 25};
inline constexpr Place btnCancel{184, 80, 75, 25};

// The box holds as many characters as the name field.
inline constexpr int NameMaxLength = 3;

// The widest line of the current save folder's hint, which breaks longer ones.
inline constexpr int HintMaxWidth = 480;

} // namespace frmMain

// The About window: the logo, two lines beside it, the copyright line under
// them, and OK.
namespace frmAbout {

inline constexpr int ClientWidth = 216;
inline constexpr int ClientHeight = 129;

// Where the picture goes, and its size while there is no picture to size it.
inline constexpr Place Image1{0, 0, 64, 64};
// The labels size themselves to their text; their left edges move once the
// window is made.
inline constexpr Place lblTitle{72, 16, 0, 13};
inline constexpr Place lblVersion{72, 40, 0, 13};
inline constexpr Place lblCopyright{8, 72, 0, 13};
inline constexpr Place btnOK{80, 96, 75, 25};

// OK keeps its place relative to the window's centre as the window widens
// for a long line.
inline constexpr int okLeftFor(int clientWidth)
{
    return btnOK.left + (clientWidth - ClientWidth) / 2;
}

} // namespace frmAbout

// The chooser: the list of the copies found, a line under it that says what
// the search is doing, then Browse... on the left and OK and Cancel on the
// right.
namespace frmChooser {

inline constexpr int ClientWidth = 480;
inline constexpr int ClientHeight = 236;

inline constexpr Place lblCopies{8, 8, 464, 13};
inline constexpr Place lstCopies{8, 26, 464, 136};
// Two lines: the longest text it shows wraps once.
inline constexpr Place lblStatus{8, 168, 464, 28};
inline constexpr Place btnBrowse{8, 203, 75, 25};
inline constexpr Place btnOK{316, 203, 75, 25};
inline constexpr Place btnCancel{397, 203, 75, 25};
// The list's columns: the folder, where it was found ("Installed programs"
// the longest) and the save folder, which takes the rest of the list's
// width.
inline constexpr int FolderColumnWidth = 200;
inline constexpr int SourceColumnWidth = 104;

// The list keeps room for a few rows however long the line under it grows.
inline constexpr int MinListHeight = 60;

// The places that move when the line under the list needs more than its
// two lines, and the window's client height then.
struct StatusPlaces {
    Place lstCopies;
    Place lblStatus;
    Place btnBrowse;
    Place btnOK;
    Place btnCancel;
    int clientHeight;
};

// Where the controls go when the line under the list needs `statusHeight`
// to show every place it names: the line is never cut, so the window grows
// by what the line needs beyond its two lines; where it would then be
// taller than `roomHeight`, the screen's room for its client area, the list
// gives up the rest, down to MinListHeight.
inline constexpr StatusPlaces placesForStatus(int statusHeight, int roomHeight)
{
    const int grown = statusHeight > lblStatus.height ? statusHeight - lblStatus.height : 0;
    const int over = ClientHeight + grown - roomHeight;
    const int spare = lstCopies.height - MinListHeight;
    const int fromList = over <= 0 ? 0 : over < spare ? over : spare;
    const int down = grown - fromList;
    const auto moved = [down](Place place) { return Place{place.left, place.top + down, place.width, place.height}; };
    return {{lstCopies.left, lstCopies.top, lstCopies.width, lstCopies.height - fromList},
            {lblStatus.left, lblStatus.top - fromList, lblStatus.width, lblStatus.height + grown},
            moved(btnBrowse),
            moved(btnOK),
            moved(btnCancel),
            ClientHeight + down};
}

// The room each button's caption needs, in layout units, with the frame
// the toolkit draws round it.
struct ButtonNeeds {
    int browse = 0;
    int ok = 0;
    int cancel = 0;
};

// The buttons of `places` wide enough for their captions: the layout's own
// widths while a caption fits, as the English ones do; wider where another
// language's needs more. Browse keeps its left edge and Cancel its right,
// and OK keeps its gap to Cancel: the room between Browse and OK takes it.
inline constexpr StatusPlaces widenedButtons(StatusPlaces places, const ButtonNeeds& needs)
{
    const auto wider = [](int width, int need) { return need > width ? need : width; };
    const int gap = btnCancel.left - (btnOK.left + btnOK.width);
    const int right = places.btnCancel.left + places.btnCancel.width;
    places.btnBrowse.width = wider(btnBrowse.width, needs.browse);
    places.btnCancel.width = wider(btnCancel.width, needs.cancel);
    places.btnCancel.left = right - places.btnCancel.width;
    places.btnOK.width = wider(btnOK.width, needs.ok);
    places.btnOK.left = places.btnCancel.left - gap - places.btnOK.width;
    return places;
}

} // namespace frmChooser

} // namespace layout
