package jnitest;

import java.util.stream.Collectors;

/** A class with the shapes of members the bridge has to find and call; each call is recorded. */
public class Target {
    public static Target shared = new Target("shared", false);
    public static Target nothing = null;
    public static String greeting = "hello";
    public static int number = 7;
    public Target mine;

    private final String label;

    public Target() {
        this("default");
    }

    public Target(String label) {
        this.label = label;
        Stage.Record("new Target(" + label + ")");
    }

    public Target(TestContext context, String label) {
        this.label = label;
        Stage.Record("new Target(context " + context + ", " + label + ")");
    }

    public Target(TestActivity activity, String label) {
        this.label = label;
        Stage.Record("new Target(activity " + activity + ", " + label + ")");
    }

    public Target(int unused) {
        this.label = "int";
        Stage.Record("new Target(int)");
    }

    public Target(String label, boolean fail) {
        this.label = label;
        if (fail) {
            throw new IllegalArgumentException("refused " + label);
        }
    }

    /** Records the code points of the text, so a test sees exactly what arrived. */
    public static void Echo(String text) {
        Stage.Record("Echo " + text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" ")));
    }

    public static void Pair(TestContext context, String text) {
        Stage.Record("Pair(" + context + ", " + text + ")");
    }

    public static void Fail(String message) {
        throw new IllegalStateException(message, new java.io.IOException("disk on fire"));
    }

    public static int Count(String text) {
        Stage.Record("Count(" + text + ")");
        return text.length();
    }

    public static Target Make(String label) {
        Stage.Record("Make(" + label + ")");
        return new Target(label);
    }

    public static void Either(TestContext context) {
        Stage.Record("Either(context)");
    }

    public static void Either(String text) {
        Stage.Record("Either(text)");
    }

    public static void Number(int value) {
        Stage.Record("Number(" + value + ")");
    }

    public void Hello(String text) {
        Stage.Record(label + ".Hello(" + text + ")");
    }

    public boolean Answer(String text) {
        Stage.Record(label + ".Answer(" + text + ")");
        return true;
    }

    public double Ratio(String text) {
        Stage.Record(label + ".Ratio(" + text + ")");
        return 0.5;
    }

    public void Take(Object value) {
        Stage.Record(label + ".Take(" + value + ")");
    }

    public void Throw(String message) {
        throw new UnsupportedOperationException(message);
    }

    @Override
    public String toString() {
        return "Target " + label;
    }
}
