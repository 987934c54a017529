package org.addonapp.glue;

import java.util.HashMap;
import java.util.Locale;
import java.util.Map;

/**
 * The device locale in the engine's language numbering. The numbers are stored by the app, so
 * they never change; the table is the one the desktop reads from LANG.
 */
public final class LanguageIds {
    public static final int ENGLISH = 10;
    public static final int CHINESE_SIMPLIFIED = 40;
    public static final int CHINESE_TRADITIONAL = 41;
    public static final int UNKNOWN = 42;

    private static final Map<String, Integer> NUMBERS = new HashMap<>();

    static {
        Object[] table = {
            "ar", 1, "eu", 2, "be", 3, "bg", 4, "ca", 5, "cs", 7, "da", 8, "nl", 9, "en", 10,
            "et", 11, "fo", 12, "fi", 13, "fr", 14, "de", 15, "el", 16, "he", 17, "iw", 17,
            "hu", 18, "is", 19, "id", 20, "in", 20, "it", 21, "ja", 22, "ko", 23, "lv", 24,
            "lt", 25, "nb", 26, "nn", 26, "no", 26, "pl", 27, "pt", 28, "ro", 29, "ru", 30,
            "sr", 31, "hr", 31, "bs", 31, "sh", 31, "sk", 32, "sl", 33, "es", 34, "sv", 35,
            "th", 36, "tr", 37, "uk", 38, "vi", 39,
        };
        for (int i = 0; i < table.length; i += 2) {
            NUMBERS.put((String) table[i], (Integer) table[i + 1]);
        }
    }

    private LanguageIds() {}

    /**
     * Android still answers the old codes for some languages ("in" for Indonesian, "iw" for
     * Hebrew), so both spellings are in the table.
     */
    public static int of(Locale locale) {
        String language = locale.getLanguage().toLowerCase(Locale.ROOT);
        if (language.isEmpty()) {
            return ENGLISH;
        }
        if (language.equals("zh")) {
            String script = locale.getScript();
            String region = locale.getCountry();
            boolean traditional = script.equalsIgnoreCase("Hant") || region.equals("TW")
                    || region.equals("HK") || region.equals("MO");
            return traditional ? CHINESE_TRADITIONAL : CHINESE_SIMPLIFIED;
        }
        Integer number = NUMBERS.get(language);
        return number == null ? UNKNOWN : number;
    }
}
