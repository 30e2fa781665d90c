/*
 * Builds the operator's message for a database held by another program, and the exception that
 * carries it. The text is chosen from a table by what was being done and by whether the wait was
 * interrupted, then filled with the file and the waiting time. An error starts out worded as a
 * failed write; a caller that knows the step can rebuild it with the second constructor, which
 * changes the words but keeps the facts.
 */
#include "platform/qordb/QORBazaZajeta.h"

#include "platform/qordb/QORKolejkaPiszacych.h"

namespace QORBazaZajeta_detail
{

// %1 the database's file, %2 the seconds a writer waits.
struct TTekst {
    EQORBazaZajeta::TCzynnosc Czynnosc;
    bool Przerwane;
    const char16_t* Tekst;
};

// Each activity needs two rows, one for a wait that ran out and one for an interrupted wait. The
// interrupted texts have no %2, since the full time was not waited. A new TCzynnosc value without
// its rows would give an empty message.
constexpr TTekst Teksty[] = {
    {EQORBazaZajeta::czZapis, false,
     u"Baza danych %1 jest zajęta przez inny program: przez %2 s nie można było w niej zapisać. Zaczekaj, "
     u"aż tamten program skończy zapis, albo go zamknij (programy, które mają tę bazę otwartą, wypisze "
     u"polecenie „fuser %1”), i powtórz operację."},
    {EQORBazaZajeta::czZapis, true,
     u"Przerwano oczekiwanie na zapis w bazie danych %1, w której zapisuje inny program: nic z tej "
     u"operacji nie zapisano. Powtórz ją, gdy tamten program skończy zapis."},
    {EQORBazaZajeta::czLogowanie, false,
     u"Nie zalogowano do bazy danych %1: jest zajęta przez inny program i przez %2 s nie można było "
     u"zapisać w niej początku sesji. Zaczekaj, aż tamten program skończy zapis, albo go zamknij "
     u"(programy, które mają tę bazę otwartą, wypisze polecenie „fuser %1”), i spróbuj ponownie."},
    {EQORBazaZajeta::czLogowanie, true,
     u"Nie zalogowano do bazy danych %1: przerwano oczekiwanie na zapis początku sesji, bo w bazie "
     u"zapisuje inny program. Zaloguj się ponownie, gdy tamten program skończy zapis."},
    {EQORBazaZajeta::czKoniecSesji, false,
     u"Ostrzeżenie: nie zapisano końca sesji w bazie danych %1, bo jest zajęta przez inny program (przez "
     u"%2 s nie można było w niej zapisać). Wszystko, co program zatwierdził wcześniej, pozostaje w bazie; "
     u"w historii sesji ta sesja zostanie bez czasu zakończenia."},
    {EQORBazaZajeta::czKoniecSesji, true,
     u"Ostrzeżenie: nie zapisano końca sesji w bazie danych %1, bo przerwano oczekiwanie na zapis (w bazie "
     u"zapisuje inny program). Wszystko, co program zatwierdził wcześniej, pozostaje w bazie; w historii "
     u"sesji ta sesja zostanie bez czasu zakończenia."},
};

QString Komunikat(EQORBazaZajeta::TCzynnosc czynnosc, bool przerwane, const QString& baza)
{
    for (const TTekst& t : Teksty)
        if (t.Czynnosc == czynnosc && t.Przerwane == przerwane) {
            // The seconds first: a file's name may hold "%2" itself.
            const QString sekundy = QString::number(TQORKolejkaPiszacych::CzasOczekiwaniaMs() / 1000);
            // Both replacements cover all occurrences, which matters because some texts name the
            // file twice. The division drops fractions, so 5500 ms would read as 5 s.
            return QString::fromUtf16(t.Tekst)
                .replace(QStringLiteral("%2"), sekundy)
                .replace(QStringLiteral("%1"), baza);
        }
    return {};
}

} // namespace QORBazaZajeta_detail

// The base is built before the members, so the message is made from the parameters, not from FBaza
// or FPrzerwane. The statement is stored but left out of the message.
EQORBazaZajeta::EQORBazaZajeta(const QString& baza, bool przerwane, const QString& polecenie)
    : EQORExceptionBase(0, nullptr, QORBazaZajeta_detail::Komunikat(czZapis, przerwane, baza)), FBaza(baza),
      FPrzerwane(przerwane), FPolecenie(polecenie)
{
}

// Copies the whole error first, so the file, the interruption flag and the statement survive, then
// replaces the message set for a write.
EQORBazaZajeta::EQORBazaZajeta(const EQORBazaZajeta& blad, TCzynnosc czynnosc) : EQORBazaZajeta(blad)
{
    SetMessage(QORBazaZajeta_detail::Komunikat(czynnosc, FPrzerwane, FBaza));
}

bool EQORBazaZajeta::Czy(const std::exception& blad)
{
    // Casting a pointer yields null for other types, where a reference cast would throw. Classes
    // derived from this one also match.
    return dynamic_cast<const EQORBazaZajeta*>(&blad) != nullptr;
}
