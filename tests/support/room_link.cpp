// Linked with one room of the engine layer whole (tests/CMakeLists.txt): the
// link, not the run, is the check.
int main() {
    return 0;
}
