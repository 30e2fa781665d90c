/*
 * Asks first whether the account belongs to the contractor's NIP and, failing that, who owns the
 * account, passing one server time to both questions so that they refer to the same moment.
 */
#include "contractors/RachunekWWykazieVat.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORPrzetwarzanieImpDanychKontr.h"
#include "platform/qordb/QORBazaDanych.h"

bool SprawdzRachunekWWykazieVat(TDmQORKontrahent& kontrahent, const QString& konto, QString& nip,
                                QString& komunikat)
{
    komunikat.clear();
    TDmQORWDWykazy* wykazy = kontrahent.PodajWykazy();
    if (wykazy == nullptr || !wykazy->PobierzDaneRejestru)
        return false;
    nip = kontrahent.PodajNIP();
    const TDateTime teraz = kontrahent.PodajBazeDanych()->PobierzCzasSerwera();
    TDateTime dataWyniku;
    if (SprawdzKontoNIP(wykazy, nip, konto, komunikat, dataWyniku, teraz))
        return true;
    QString szukaj;
    const bool wynik = WyszukajWlascicielaKonta(kontrahent, konto, szukaj, teraz);
    // The owner lookup decides: success or a blank text from it drops the first message, texts
    // differing only in case are kept once, and others are joined.
    if (wynik || szukaj.trimmed().isEmpty())
        komunikat.clear();
    else if (komunikat.toLower() != szukaj.toLower())
        komunikat = QStringLiteral("\r\nMetoda sprawdź: ") + komunikat + QStringLiteral("\r\nMetoda szukaj: ") + szukaj;
    return wynik;
}
