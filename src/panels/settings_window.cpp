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

// One sentence on what each shown check box does, for its tooltip.
const char* const Tooltips[LastWindowSwitch + 1] = {
    "",
    "Vlevo nahoře na mapě ukazuje útok, obranu, zdraví a pohyb zvolené jednotky.",
    "Vlevo na mapě ukazuje počet snímků, souřadnice a čísla, podle kterých se hledají chyby programu.",
    "Během hry hraje hudba ze složky Data/Hudba.",
    "Když padne vaše jednotka, řekne vám která, kde a kdo ji zabil.",
    "Když se výroba ve vašem městě přeruší nebo nahradí jinou, řekne vám to.",
    "Když vaše jednotka zničí nepřátelskou, řekne vám to.",
    "Nová hra začne s odkrytou celou mapou.",
    "Vidíte všechny jednotky a města na mapě, i nepřátelské daleko od vašich.",
    "Řekne vám, když ve městě ubude obyvatel.",
    "Minimapa se překreslí po každém kole; na velké mapě to kolo prodlouží.",
    "Při uložení hry zapíše do souboru LOG.txt přehled hry pro hledání chyb.",
    "V okně města nabídne seznam, kterým se jednotka nebo budova postaví hned a zadarmo.",
    "Na začátku nové hry ukáže nápovědu s klávesami.",
    "V okně města řekne číslo a typ jednotky, kterou zvolíte (pro hledání chyb).",
    "Řekne, když počítač uklízí paměť měst (pro hledání chyb).",
    "Hra poběží přes celou obrazovku (platí po dalším spuštění).",
    "Mapa se kreslí jen tehdy, když se na ní něco změní; šetří procesor.",
    "Atomový výbuch se vykreslí celý, i když se mapa jinak kreslí jen při změnách.",
    "",
    "",
    "",
    "Řekne, když počítačový hráč narazí na problém a sám ho vyřeší (pro hledání chyb).",
    "Ukáže obrázek a zprávu o dobytí města, novém výzkumu, výbuchu a znečištění.",
    "Ukáže ladicí položky menu a výpisy vnitřního stavu programu.",
    "Ve hře se občas stane něco nečekaného.",
};

// Switches with no effect a player could see: their values stay in the file, the window hides
// them (19 and 20 were reserved for the computer players, 21 is never read).
bool Hidden(int n) { return n == SwitchAiSpareA || n == SwitchAiSpareB || n == SwitchInaccuracyMessages; }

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

const char* SettingsCheckBoxTooltip(int n) { return n >= 1 && n <= LastWindowSwitch ? Tooltips[n] : ""; }

bool SettingsCheckBoxShown(int n) { return n >= 1 && n <= LastWindowSwitch && !Hidden(n); }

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
        problem = "„" + fields.TimerInterval + "“ není celé číslo od 0 do 65535, jaké čeká časovač mapy.";
        return stored;
    }
    if (!ParseNumber(fields.Second, second)) {
        problem = "„" + fields.Second + "“ není celé číslo od 0 do 65535 (číslo 2 souboru nastavení).";
        return stored;
    }
    stored.Numbers[NumberMapTimerInterval] = timer;
    stored.Numbers[NumberSecond] = second < LeastSecond ? LeastSecond : second;
    if (fields.Resolution == 1 || fields.Resolution == 2) stored.Numbers[NumberMapViewSize] = uint16_t(fields.Resolution);
    return stored;
}

}  // namespace skyring
