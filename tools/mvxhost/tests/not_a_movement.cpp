// A Windows library that loads but offers none of a movement module's exports.
extern "C" __declspec(dllexport) int __stdcall NotAMovement() {
    return 0;
}
