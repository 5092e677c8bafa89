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
    TrLater("Zobrazovat základní informace o vykreslování"),
    TrLater("Zobrazovat pokročilé info o vykreslování"),
    TrLater("Hudební doprovod"),
    TrLater("Hlásit úmrtí jednotky"),
    TrLater("Hlásit přerušení změny ve výrobě budov"),
    TrLater("Hlásit úmrtí nepřítele"),
    TrLater("Zpocatku odhalit celou mapu"),
    TrLater("Trvale vse videt  ( je videt pohyb vseho a vsech )"),
    TrLater("Hlásit informace o poklesu poctu obyvatel mest"),
    TrLater("Aktualizovat minimapu kazde kolo (prodluzuje tah)"),
    TrLater("Při ukládání hry zapisovat info do souboru LOG.txt "),
    TrLater("Zobrazovat ve meste cheatovaci menu na rychlou vystavbu"),
    TrLater("Nápověda ve hře "),
    TrLater("Podávat infomace o zvolené jednotce ve městě "),
    TrLater("Podávat informace o správě paměti pro města"),
    TrLater("Spouštět program ve Fullscreen módu"),
    TrLater("Snížení nároku na procesor  - vykreslovat jen při změnách"),
    TrLater("Při atomovém výbuchu maximum vykreslení (doporučeno) "),
    TrLater("CheckBox19"),
    TrLater("CheckBox20"),
    TrLater("Zobrazovat hlasky o nepresnostech (problemech)"),
    TrLater("Zobrazovat hlasky o \"vyresenych\" problemech"),
    TrLater("Zobrazovat informace o důležitých okamžicích"),
    TrLater("Zobrazovat ladící tlačítka a výpisy"),
    TrLater("Náhodné události "),
};

// One sentence on what each shown check box does, for its tooltip.
const char* const Tooltips[LastWindowSwitch + 1] = {
    "",
    TrLater("Vlevo nahoře na mapě ukazuje útok, obranu, zdraví a pohyb zvolené jednotky."),
    TrLater("Vlevo na mapě ukazuje počet snímků, souřadnice a čísla, podle kterých se hledají chyby programu."),
    TrLater("Během hry hraje hudba ze složky Data/Hudba."),
    TrLater("Když padne vaše jednotka, řekne vám která, kde a kdo ji zabil."),
    TrLater("Když se výroba ve vašem městě přeruší nebo nahradí jinou, řekne vám to."),
    TrLater("Když vaše jednotka zničí nepřátelskou, řekne vám to."),
    TrLater("Nová hra začne s odkrytou celou mapou."),
    TrLater("Vidíte všechny jednotky a města na mapě, i nepřátelské daleko od vašich."),
    TrLater("Řekne vám, když ve městě ubude obyvatel."),
    TrLater("Minimapa se překreslí po každém kole; na velké mapě to kolo prodlouží."),
    TrLater("Při uložení hry zapíše do souboru LOG.txt přehled hry pro hledání chyb."),
    TrLater("V okně města nabídne seznam, kterým se jednotka nebo budova postaví hned a zadarmo."),
    TrLater("Na začátku nové hry ukáže nápovědu s klávesami."),
    TrLater("V okně města řekne číslo a typ jednotky, kterou zvolíte (pro hledání chyb)."),
    TrLater("Řekne, když počítač uklízí paměť měst (pro hledání chyb)."),
    TrLater("Hra poběží přes celou obrazovku (platí po dalším spuštění)."),
    TrLater("Mapa se kreslí jen tehdy, když se na ní něco změní; šetří procesor."),
    TrLater("Atomový výbuch se vykreslí celý, i když se mapa jinak kreslí jen při změnách."),
    "",
    "",
    "",
    TrLater("Řekne, když počítačový hráč narazí na problém a sám ho vyřeší (pro hledání chyb)."),
    TrLater("Ukáže obrázek a zprávu o dobytí města, novém výzkumu, výbuchu a znečištění."),
    TrLater("Ukáže ladicí položky menu a výpisy vnitřního stavu programu."),
    TrLater("Ve hře se občas stane něco nečekaného."),
};

// Switches with no effect a player could see: their values stay in the file, the window hides
// them (19 and 20 were reserved for the computer players, 21 is never read).
bool Hidden(int n) { return n == SwitchAiSpareA || n == SwitchAiSpareB || n == SwitchInaccuracyMessages; }

// A whole number for a 16-bit field, or an explanation.
bool ParseNumber(const std::string& field, uint16_t& value) {
    // Reports failure through the return value and leaves value untouched, so a refused field
    // never changes what the caller holds.
    const char* text = field.c_str();
    // strtoll sets errno only on failure, so it is cleared first; otherwise an errno left over
    // from an earlier call would reject a good number.
    errno = 0;
    char* end = nullptr;
    // Base 10; strtoll skips leading white space itself, and the loop below skips trailing blanks,
    // so " 42 " reads as 42.
    long long n = std::strtoll(text, &end, 10);
    while (end && *end == ' ') ++end;
    // Refused: no digits at all (end == text, as for "" or "abc"), anything but blanks after the
    // digits ("12x"), overflow of long long, and values outside 0..65535 ("-1", "70000").
    if (end == text || (end && *end) || errno != 0 || n < 0 || n > 65535) return false;
    value = uint16_t(n);
    return true;
}

// The second number's least value: below it the old window refused to work.
constexpr uint16_t LeastSecond = 2;

}  // namespace

// Translated at each call, so the caption follows the language of the moment; n outside
// 1..LastWindowSwitch gives an empty caption.
const char* SettingsCheckBoxCaption(int n) { return n >= 1 && n <= LastWindowSwitch ? Tr(Captions[n]) : ""; }

const char* SettingsCheckBoxTooltip(int n) { return n >= 1 && n <= LastWindowSwitch ? Tr(Tooltips[n]) : ""; }

// A switch outside 1..LastWindowSwitch is never shown, like the hidden ones.
bool SettingsCheckBoxShown(int n) { return n >= 1 && n <= LastWindowSwitch && !Hidden(n); }

// A box is ticked only when the stored value is exactly 1; any other value shows unticked, and
// closing then stores 0.
SettingsWindowFields OpenSettingsWindow(const Settings& settings) {
    SettingsWindowFields fields;
    for (int n = 1; n <= LastWindowSwitch; ++n) fields.Switches[n] = settings.Switches[n] == 1;
    // The number fields start as decimal text of the stored values, so an unchanged field parses
    // back to the same number.
    fields.TimerInterval = std::to_string(settings.Numbers[NumberMapTimerInterval]);
    fields.Second = std::to_string(settings.Numbers[NumberSecond]);
    const uint16_t size = settings.Numbers[NumberMapViewSize];
    // Only 1 and 2 select a radio button; any other stored value selects neither, and because
    // closing keeps number 3 when neither is chosen, such a value survives opening and closing
    // unchanged.
    fields.Resolution = size == 1 || size == 2 ? size : 0;
    return fields;
}

// Starts from a copy of current, so every setting the window does not show stays as it was.
Settings CloseSettingsWindow(const Settings& current, const SettingsWindowFields& fields, Phrase& problem) {
    Settings stored = current;
    // Switches are taken before the numbers are checked, so a refused number field still stores
    // them.
    for (int n = 1; n <= LastWindowSwitch; ++n) stored.Switches[n] = fields.Switches[n] ? 1 : 0;
    uint16_t timer = 0, second = 0;
    // Cleared first, so a problem from an earlier close is not shown again once the fields are
    // right.
    problem = Phrase();
    // The timer is checked first: when both fields are wrong, only the timer's problem is
    // reported.
    if (!ParseNumber(fields.TimerInterval, timer)) {
        problem = Say("„{1}“ není celé číslo od 0 do 65535, jaké čeká časovač mapy.", fields.TimerInterval);
        return stored;
    }
    if (!ParseNumber(fields.Second, second)) {
        problem = Say("„{1}“ není celé číslo od 0 do 65535 (číslo 2 souboru nastavení).", fields.Second);
        return stored;
    }
    // Both numbers are written only after both have parsed, so a refused field never leaves one
    // number changed and the other not.
    stored.Numbers[NumberMapTimerInterval] = timer;
    // "0" or "1" is stored as 2; "5" stays 5.
    stored.Numbers[NumberSecond] = second < LeastSecond ? LeastSecond : second;
    if (fields.Resolution == 1 || fields.Resolution == 2) stored.Numbers[NumberMapViewSize] = uint16_t(fields.Resolution);
    return stored;
}

}  // namespace skyring
