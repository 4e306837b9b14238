// Linked into every program of a thread-sanitizer build, where it replaces the runtime's weak definition.
//
// GLib, libsecret and Mesa are not instrumented and synchronise their own threads in ways that the sanitizer
// cannot see. Only calls that these libraries themselves make are passed over. The one exception in our
// code reads a pixel format, which SDL shares between threads under a spin lock of its own.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:libsecret-1.so\n"
           "called_from_lib:swrast_dri.so\n"
           "race:engine::Image::load\n";
}
