package jnitest;

/** Stands in for the engine's activity, a subclass of the context type that plugins declare. */
public class TestActivity extends TestContext {
    public TestActivity(String name) {
        super(name);
    }
}
