import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Native code finds classes through the loader of the method that called it: here, one that sees a single jar. */
public final class Sandbox {
    static Class<?> loadFrom(String jar) throws Exception {
        URL[] path = {new File(jar).toURI().toURL()};
        return new URLClassLoader(path, null).loadClass("Sandbox");
    }

    static native void enter(long function);
}
