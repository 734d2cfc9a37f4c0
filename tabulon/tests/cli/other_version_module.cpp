// A picture module of another version of the program: tabulon-cli must
// refuse it before calling it.  Its function would fail the test if called.
#include <cstdlib>

extern "C" {

__attribute__((visibility("default"))) extern const char* const interp_module_version;
const char* const interp_module_version = "0.0.0";

__attribute__((visibility("default"))) void tabulon_cli_write_picture() { std::abort(); }

}  // extern "C"
