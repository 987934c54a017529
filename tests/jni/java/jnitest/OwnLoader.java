package jnitest;

import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * A class loader of the stand-ins' own, as an app's classes have on Android: over the same class
 * directory, but with the platform loader as its parent, so every stand-in it gives is its own
 * copy (with its own Stage) and none comes from the class path. JNI FindClass on a thread
 * attached from native code never sees its classes. Made once: a native library stays with the
 * first loader that loads it.
 */
public final class OwnLoader {
    private static ClassLoader loader;

    private OwnLoader() {}

    public static synchronized ClassLoader Get() throws Exception {
        if (loader == null) {
            URL classes = new File(System.getProperty("java.class.path")).toURI().toURL();
            loader = new URLClassLoader("stand-ins of their own", new URL[] {classes},
                    ClassLoader.getPlatformClassLoader());
        }
        return loader;
    }

    /** Stage.Take of this loader's copy. */
    public static String TakeCalls() throws Exception {
        return (String) StageMethod("Take").invoke(null);
    }

    /** Stage.Reset of this loader's copy. */
    public static void Reset() throws Exception {
        StageMethod("Reset").invoke(null);
    }

    /** Stage.SetActivity of this loader's copy. */
    public static void SetActivity(String name) throws Exception {
        StageMethod("SetActivity", String.class).invoke(null, name);
    }

    private static Method StageMethod(String name, Class<?>... parameters) throws Exception {
        return Class.forName("jnitest.Stage", true, Get()).getMethod(name, parameters);
    }
}
