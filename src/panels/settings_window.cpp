// The settings window. See settings_window.h.
#include "panels/settings_window.h"

#include <cerrno>
#include <cstdlib>

namespace skyring {

namespace {

// The check boxes' captions, by switch number; the player sees them exactly so (the two boxes
// of the computer players' group have always been captioned with their control names).
const char* const Captions[LastWindowSwitch + 1] = {
    "",
    "Zobrazovat základní informace o vykreslování",
    "Zobrazovat pokročilé info o vykreslování",
    "Hudební doprovod",
    "Hlásit úmrtí jednotky",
    "Hlásit přerušení změny ve výrobě budov",
    "Hlásit úmrtí nepřítele",
    "Zpocatku odhalit celou mapu",
    "Trvale vse videt  ( je videt pohyb vseho a vsech )",
    "Hlásit informace o poklesu poctu obyvatel mest",
    "Aktualizovat minimapu kazde kolo (prodluzuje tah)",
    "Při ukládání hry zapisovat info do souboru LOG.txt ",
    "Zobrazovat ve meste cheatovaci menu na rychlou vystavbu",
    "Nápověda ve hře ",
    "Podávat infomace o zvolené jednotce ve městě ",
    "Podávat informace o správě paměti pro města",
    "Spouštět program ve Fullscreen módu",
    "Snížení nároku na procesor  - vykreslovat jen při změnách",
    "Při atomovém výbuchu maximum vykreslení (doporučeno) ",
    "CheckBox19",
    "CheckBox20",
    "Zobrazovat hlasky o nepresnostech (problemech)",
    "Zobrazovat hlasky o \"vyresenych\" problemech",
    "Zobrazovat informace o důležitých okamžicích",
    "Zobrazovat ladící tlačítka a výpisy",
    "Náhodné události ",
};

// A whole number for a 16-bit field, or an explanation.
bool ParseNumber(const std::string& field, uint16_t& value) {
    const char* text = field.c_str();
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(text, &end, 10);
    while (end && *end == ' ') ++end;
    if (end == text || (end && *end) || errno != 0 || n < 0 || n > 65535) return false;
    value = uint16_t(n);
    return true;
}

// The second number's least value: below it the old window refused to work.
constexpr uint16_t LeastSecond = 2;

}  // namespace

const char* SettingsCheckBoxCaption(int n) { return n >= 1 && n <= LastWindowSwitch ? Captions[n] : ""; }

SettingsWindowFields OpenSettingsWindow(const Settings& settings) {
    SettingsWindowFields fields;
    for (int n = 1; n <= LastWindowSwitch; ++n) fields.Switches[n] = settings.Switches[n] == 1;
    fields.TimerInterval = std::to_string(settings.Numbers[NumberMapTimerInterval]);
    fields.Second = std::to_string(settings.Numbers[NumberSecond]);
    const uint16_t size = settings.Numbers[NumberMapViewSize];
    fields.Resolution = size == 1 || size == 2 ? size : 0;
    return fields;
}

Settings CloseSettingsWindow(const Settings& current, const SettingsWindowFields& fields, std::string& problem) {
    Settings stored = current;
    for (int n = 1; n <= LastWindowSwitch; ++n) stored.Switches[n] = fields.Switches[n] ? 1 : 0;
    uint16_t timer = 0, second = 0;
    problem.clear();
    if (!ParseNumber(fields.TimerInterval, timer)) {
        problem = "'" + fields.TimerInterval + "' is not a valid integer value (Časovač mapy: celé číslo 0 až 65535)";
        return stored;
    }
    if (!ParseNumber(fields.Second, second)) {
        problem = "'" + fields.Second + "' is not a valid integer value (XXXXX: celé číslo 0 až 65535)";
        return stored;
    }
    stored.Numbers[NumberMapTimerInterval] = timer;
    stored.Numbers[NumberSecond] = second < LeastSecond ? LeastSecond : second;
    if (fields.Resolution == 1 || fields.Resolution == 2) stored.Numbers[NumberMapViewSize] = uint16_t(fields.Resolution);
    return stored;
}

}  // namespace skyring
