package org.addonapp.glue;

import static org.junit.Assert.assertEquals;

import java.util.Locale;
import org.junit.Test;

public class LanguageIdsTest {
    @Test
    public void theDeviceLocaleGivesTheEngineLanguageNumber() {
        Object[][] cases = {
            {Locale.forLanguageTag("en-US"), 10},
            {Locale.forLanguageTag("pt-BR"), 28},
            {Locale.forLanguageTag("id-ID"), 20},
            {new Locale("in", "ID"), 20},
            {Locale.forLanguageTag("ru"), 30},
            {Locale.forLanguageTag("zh-TW"), 41},
            {Locale.forLanguageTag("zh-Hant-CN"), 41},
            {Locale.forLanguageTag("zh-CN"), 40},
            {Locale.forLanguageTag("xx"), LanguageIds.UNKNOWN},
            {Locale.ROOT, LanguageIds.ENGLISH},
        };
        for (Object[] c : cases) {
            assertEquals(c[0].toString(), (int) (Integer) c[1], LanguageIds.of((Locale) c[0]));
        }
    }
}
