package com.tovaline.KELDidudOrurezad;

/** The native methods that libdoudizhu.so exports. */
public final class JniBridge {
    public static void load(String library) { System.load(library); }

    /** Runs the game on the calling thread until it ends. */
    public static native void startRenderer(int width, int height);

    public static native void setRefreshUserDataFlag();
}
