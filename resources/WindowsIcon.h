#pragma once

// The resource number of the program's icon, shared by the resource script
// and the windows that show it.
#define BUNKWICK_ICON 1
