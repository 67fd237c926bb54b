/*
 * Builds the program's own message texts: a fixed Danish information text, the data-location
 * message assembled around a folder path in English, German or Danish, and a two-language notice
 * for a second running copy. UTF-8 literals are converted with Utf8ToAnsi when a message is built,
 * while the literals marked _cp go through that literal operator instead.
 */
#include "app/LanguageTexts.h"

#include "framework/portable/AnsiText.h"

namespace vx {

using namespace literals;

// "\n\r" is line feed followed by carriage return, as the message has always had it.
const String& ImportantInformation() {
    // A function-local static: the text is built on the first call, and that same object is
    // returned on every later call.
    static const String text =
        "VIGTIG INFORMATION\n\r\n\rNår du installerer programmet, får du en information om, hvor dine data "
        "gemmes på din harddisk.Det er vigtigt, at du noterer dig dette, og hvis du ikke har gjort det, så "
        "kan du vælge Dataplacering på menulinien under Funktioner efter åbning af programmet.Datafilerne "
        "placeres ikke det samme sted på alle computere, det er den enkelte Windows version, der bestemmer "
        "placeringen.\n\rDet er vigtigt at du sikkerhedskopierer dine datafiler på daglig basis eller når du "
        "tilføjer/ændrer Vaultrix, da du under uheldige omstændigheder kan risikere at miste dine data, og så "
        "får du behov for at geninstallere data fra en backup kopi. Vi kan anbefale Kopivo online backup, se "
        "nederst i denne e-mail.\n\r\n\rDet kan f.eks. ske, hvis du\n\r- ikke lukker programmet rigtigt "
        "ned\n\r- afbryder strømmen til computeren mens programmet er åbent\n\r- forsøger at åbne programmet "
        "flere gange, når det allerede er åbnet\n\r\n\rDette gælder ikke alene for Vaultrix programmet, men "
        "også for alle andre programmer, hvor du gemmer data f.eks. MS-Word.Men for at sikre dine Vaultrix "
        "bedst muligt, så er alle registrerede data i dette program krypterede.Kun når programmet er åbent, "
        "kan du se dine data i klar tekst.I samme øjeblik du lukker programmet, bliver dine data "
        "krypterede.Databasefilerne er desuden sikrede, således at hvis uvedkommende forsøger at få adgang "
        "til filerne f.eks. ved at åbne dem i en editor, så gøres de ubrugelige.\n\r\n\rOg bemærk "
        "venligst,\n\r- hvis du glemmer det password, som du har valgt at anvende til at åbne programmet, så "
        "kan selv vi, ikke hjælpe dig.\n\r- vi kan ikke give nogen former for support på et gratis program "
        "fra Meridon Software."_cp;
    return text;
}

namespace {

// The four pieces of the data-location message around the folder's path.
struct TDataLocationTexts {
    // Ends with two line breaks, so the folder path stands after a blank line.
    const char* heading;
    const char* backup;
    const char* hidden;
    const char* howTo;
};

// The folder options are named as Windows names them in each language.
const TDataLocationTexts kDataLocationEnglish = {
    "This program stores its data in:\n\r\n\r",
    "It is very important to back up the files in the data folder at least once a day!",
    "To protect data against accidental deletion, Windows marks some of its folders as hidden. ",
    "To see the files in these folders, select \"Show hidden files and folders\" under Tools/Folder Options "
    "in Windows Explorer."};
// Also serves Norwegian (1) and Swedish (2), which have no table of their own.
const TDataLocationTexts kDataLocationDanish = {
    "Data for dette program er placeret i: \n\r\n\r",
    "Det er meget vigtigt, at du sikkerhedskopierer filer i datamappen mindst en gang om dagen!",
    "For at beskytte data mod utilsigtet sletning, så er nogle mapper i Windows systemet markeret som skjulte. ",
    "For at se filer i disse mapper, skal du markere mapperne som \"Vis skjulte filer og mapper\" under "
    "Funktioner/Mappeindstillinger i Windows systemet."};
const TDataLocationTexts kDataLocationGerman = {
    "Dieses Programm speichert seine Daten in:\n\r\n\r",
    "Es ist sehr wichtig, die Dateien im Datenordner mindestens einmal täglich zu sichern!",
    "Um Daten vor versehentlichem Löschen zu schützen, sind einige Ordner in Windows als versteckt markiert. ",
    "Um die Dateien in diesen Ordnern zu sehen, schalten Sie in den Ordneroptionen des Windows-Explorers "
    "\"Ausgeblendete Dateien, Ordner und Laufwerke anzeigen\" ein."};

}  // namespace

String DataLocationText(int language, const String& commonAppData) {
    // Only indices -1 to 3 get a message; 4 or -2, for example, give an empty string.
    if (language < liDansk || language > liDeutsch) return "";
    const TDataLocationTexts& t = language == liEnglish   ? kDataLocationEnglish
                                  : language == liDeutsch ? kDataLocationGerman
                                                          : kDataLocationDanish;
    // For English and C:\ProgramData the text reads: the heading, a blank line,
    // C:\ProgramData\Meridon\Vaultrix\Data without a trailing backslash, a blank line, the backup
    // sentence, a blank line, then the hidden-folder and how-to sentences on two lines. The path
    // is inserted as given, without Utf8ToAnsi.
    return Utf8ToAnsi(t.heading) + commonAppData + "\\Meridon\\Vaultrix\\Data" + "\n\r" + "\n\r" +
           Utf8ToAnsi(t.backup) + "\n\r\n\r" + Utf8ToAnsi(t.hidden) + "\n\r" + Utf8ToAnsi(t.howTo);
}

String AlreadyRunningText() {
    // The two adjacent literals form one string literal that carries the _cp suffix as a whole, so
    // the English line also passes through that operator; the blank line between the two languages
    // uses plain line feeds.
    return "Vaultrix er allerede startet. Brug det åbne vindue; en ekstra kopi kan ødelægge dine data.\n\n"_cp
           "Vaultrix is already running. Use the open window; a second copy could damage your data.";
}

}  // namespace vx
