// Linked into every program of a thread-sanitizer build, where it replaces the runtime's weak definition.
//
// GLib, libsecret and Mesa are not instrumented and synchronise their own threads in ways that the sanitizer
// cannot see. Only calls that these libraries themselves make are passed over. SDL, likewise, shares its
// pixel formats between threads under a spin lock of its own: the exceptions in our code are the decoding of
// picture files, several at once on the workers, and the reading of such a pixel format.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:libsecret-1.so\n"
           "called_from_lib:swrast_dri.so\n"
           "race:engine::Image::load\n"
           "race:decodePictureFile\n";
}
