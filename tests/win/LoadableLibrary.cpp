// A real library for a program to load, as large as the game's is at least
// where the save-folder field lies.
extern "C" __declspec(dllexport) const char filler[48 * 1024] = {'F', 'I', 'L', 'L'};
