package org.addonapp.glue;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import java.io.IOException;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import org.junit.Test;

/**
 * The R8 rules of the app (../app/proguard-rules.pro) keep members that exist, exactly as
 * written (public where the native bridge needs public, static where it calls static), and
 * they keep everything the native side names.
 */
public class KeepRulesTest {
    private static final Pattern BLOCK =
            Pattern.compile("-keep (?:public )?class ([\\w.]+)\\s*\\{([^}]*)\\}");
    private static final Pattern MEMBER = Pattern.compile(
            "((?:public |static |native )*)([\\w.<>$]+)(?: ([\\w<>]+))?(?:\\(([^)]*)\\))?;");

    private static String rules() throws IOException {
        return new String(Files.readAllBytes(Paths.get("../app/proguard-rules.pro")),
                StandardCharsets.UTF_8).replaceAll("#[^\n]*", "");
    }

    private static Class<?> load(String name) throws ClassNotFoundException {
        return Class.forName(name, false, KeepRulesTest.class.getClassLoader());
    }

    private static String names(Class<?>[] types) {
        return Arrays.stream(types).map(Class::getName).collect(Collectors.joining(","));
    }

    @Test
    public void everyKeptMemberExistsWithTheVisibilityAndSignatureWritten() throws Exception {
        Matcher block = BLOCK.matcher(rules());
        List<String> kept = new ArrayList<>();
        while (block.find()) {
            Class<?> cls = load(block.group(1));
            assertTrue(cls + " is public", Modifier.isPublic(cls.getModifiers()));
            Matcher m = MEMBER.matcher(block.group(2));
            while (m.find()) {
                String modifiers = m.group(1);
                String typeOrInit = m.group(2);
                String name = m.group(3);
                String params = m.group(4) == null ? "" : m.group(4).replace(" ", "");
                int mods;
                if (typeOrInit.equals("<init>")) {
                    Constructor<?> c = cls.getConstructor(
                            params.isEmpty() ? new Class<?>[0] : types(params));
                    mods = c.getModifiers();
                    kept.add(cls.getName() + ".<init>(" + params + ")");
                } else if (typeOrInit.equals("<methods>")) {
                    long natives = Arrays.stream(cls.getDeclaredMethods())
                            .filter(x -> Modifier.isNative(x.getModifiers())).count();
                    assertTrue(cls + " has natives", natives > 0);
                    kept.add(cls.getName() + " natives");
                    continue;
                } else if (m.group(4) == null) {
                    Field f = cls.getField(name);
                    assertEquals(f.toString(), typeOrInit, f.getType().getName());
                    mods = f.getModifiers();
                    kept.add(cls.getName() + "." + name);
                } else {
                    Method x = cls.getMethod(name, params.isEmpty() ? new Class<?>[0] : types(params));
                    assertEquals(x.toString(), typeOrInit, x.getReturnType().getName());
                    assertEquals(x.toString(), params, names(x.getParameterTypes()));
                    mods = x.getModifiers();
                    kept.add(cls.getName() + "." + name + "(" + params + ")");
                }
                if (modifiers.contains("public") != Modifier.isPublic(mods)
                        || modifiers.contains("static") != Modifier.isStatic(mods)) {
                    fail(cls.getName() + " " + m.group(0) + " is written otherwise than declared");
                }
            }
        }
        // What the native side calls by name (src/platform/android, src/addon_load).
        for (String needed : new String[] {
                "org.addonapp.glue.AppGlue.currentActivity",
                "org.addonapp.glue.AppGlue.IsAppInstalled(android.content.Context,java.lang.String)",
                "com.orlaquin.unity.MessageBox.<init>(android.content.Context)",
                "com.orlaquin.unity.MessageBox.Show(java.lang.String)",
                "com.vellumgrove.tamsk.unityplugin.ContentOpener.OpenContent(android.content.Context,java.lang.String)",
                "org.addonapp.glue.EngineNatives natives"}) {
            assertTrue(needed + " is kept; kept: " + kept, kept.contains(needed));
        }
    }

    private static Class<?>[] types(String params) throws ClassNotFoundException {
        String[] names = params.split(",");
        Class<?>[] types = new Class<?>[names.length];
        for (int i = 0; i < names.length; ++i) {
            types[i] = load(names[i]);
        }
        return types;
    }

    @Test
    public void theAdAdaptersKeepEveryPublicStaticEntryPoint() throws Exception {
        String rules = rules();
        for (String name : new String[] {"org.addonapp.glue.ads.AdmobAds", "org.addonapp.glue.ads.UnityAdsAds"}) {
            for (Method m : load(name).getDeclaredMethods()) {
                int mods = m.getModifiers();
                boolean entry = Modifier.isPublic(mods) && Modifier.isStatic(mods)
                        && Character.isUpperCase(m.getName().charAt(0));
                if (entry) {
                    String line = m.getReturnType().getName() + " " + m.getName() + "("
                            + names(m.getParameterTypes()).replace(",", ", ") + ");";
                    assertTrue(name + ": " + line, rules.contains(line));
                }
            }
        }
    }
}
