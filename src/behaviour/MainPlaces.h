#pragma once

#include "WindowLayout.h"

// Where the main window's controls go for texts that need the given room, in
// layout units: the layout's own places while every text fits them, as the
// English ones do; wider where a text of another language needs more, never
// narrower. Each front end measures its texts in the font the window uses.
struct MainPlaces {
    // The width each text needs: a label's text as drawn, a button's caption
    // with the frame the toolkit draws round it, the menu bar's titles
    // together (nothing where the toolkit wraps the bar instead).
    struct Needs {
        int currentFolder = 0;
        int newFolder = 0;
        int save = 0;
        int readme = 0;
        int cancel = 0;
        int menuBar = 0;
    };

    int clientWidth;
    int clientHeight;
    layout::Place Label2;
    layout::Place Label1;
    layout::Place edtFN;
    layout::Place btnSave;
    layout::Place btnReadme;
    layout::Place btnCancel;

    static MainPlaces forNeeds(const Needs& needs);
};
