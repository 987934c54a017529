package jnitest;

/** A class whose static initialiser fails, so that finding it fails. */
public final class BrokenInit {
    static final int VALUE = compute();

    private static int compute() {
        throw new IllegalStateException("static set-up broke");
    }

    private BrokenInit() {}
}
