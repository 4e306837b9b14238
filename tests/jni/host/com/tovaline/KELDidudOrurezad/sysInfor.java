package com.tovaline.KELDidudOrurezad;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** A host app that notes the calls it gets and watches the objects that cross to the native side. */
public final class sysInfor {
    private static final StringBuilder calls = new StringBuilder();
    private static final List<WeakReference<Object>> crossed = new ArrayList<>();
    private static boolean throwing;

    public static String getDeviceId() { return answer("设备😀"); }
    public static String getMacID() { return answer("mac"); }
    public static String getPhoneModel() { return answer("model\0and the rest"); }
    public static String getPhoneNum() { return null; }
    public static String getPhoneUserName() { return answer("owner"); }
    public static String getVison() { return answer("version"); }
    public static String GetUserName() { return answer("nickname"); }
    public static String GetUserIco() { return answer(""); }
    public static String GetOpenId() { return answer("open id"); }
    public static int GetGrade() { return answer(1); }
    public static int getNum() { return answer(-7); }

    public static void clearBackground() { note("clearBackground"); }
    public static void startEarn() { note("startEarn"); }
    public static void startExchange() { note("startExchange"); }
    public static boolean changeUserName(String name) { note("changeUserName", watch(name)); return true; }
    public static void Pay(float yuan) { note("Pay", yuan); }
    public static void OnGameExit() { note("OnGameExit"); }
    public static void SentSms(String serial, String phone) { note("SentSms", watch(serial), watch(phone)); }
    public static void Vibrate(int duration) { note("Vibrate", duration); }

    public sysInfor() { watch(this); }
    public void LoginOtherPlatform(int platform) { note("LoginOtherPlatform", platform); }
    public void payIn91(int a, int b, int c, String d, String e) { note("payIn91", a, b, c, watch(d), watch(e)); }

    // The tests' side.

    static synchronized void setThrowing(boolean on) { throwing = on; }

    static synchronized String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** How many of the watched objects outlive a collection: those to which a native reference leaked. */
    static synchronized int countLeaks() {
        System.gc();
        crossed.removeIf(reference -> reference.get() == null);
        return crossed.size();
    }

    private static synchronized <T> T watch(T object) {
        crossed.add(new WeakReference<>(object));
        return object;
    }

    private static synchronized void failIfAsked() {
        if (throwing)
            throw watch(new IllegalStateException("the host failed"));
    }

    private static String answer(String text) {
        failIfAsked();
        return watch(new String(text));
    }

    private static int answer(int number) {
        failIfAsked();
        return number;
    }

    private static synchronized void note(String method, Object... arguments) {
        failIfAsked();
        calls.append(method).append(Arrays.toString(arguments)).append(' ');
    }
}
