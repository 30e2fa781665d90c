#include "documents/TekstyPozycji.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <mutex>

using namespace Qt::StringLiterals;

QString PrzytnijTekstPozycji(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.size() >= 256)
        t = t.left(255).trimmed();
    return t;
}

bool SzukajTekstuPozycji(const TListaTekstowPozycji& lista, int kolejnosc, int znaczenie, int tryb, int dol,
                         int gora, int& indeks)
{
    bool wPrawo = false;
    while (dol <= gora) {
        const int srodek = (dol + gora) / 2;
        const TQORTekstPoz& t = lista[srodek];
        int porownanie = kolejnosc < t.Kolejnosc ? -1 : (kolejnosc > t.Kolejnosc ? 1 : 0);
        if (porownanie == 0) {
            if (tryb == stDokladnie)
                porownanie = znaczenie < t.Znaczenie ? -1 : (znaczenie > t.Znaczenie ? 1 : 0);
            else if (tryb == stDowolnyKlucza)
                porownanie = 0;
            else
                porownanie = tryb == stPierwszyKlucza ? -1 : 1;
        }
        if (porownanie == 0) {
            indeks = srodek;
            return true;
        }
        wPrawo = porownanie > 0;
        if (wPrawo)
            dol = srodek + 1;
        else
            gora = srodek - 1;
    }
    indeks = dol;
    if (tryb == stDokladnie || tryb == stDowolnyKlucza)
        return false;
    // The search for the first or last text of a key ends beside it.
    if (tryb == stOstatniKlucza)
        indeks = dol - 1;
    return indeks >= 0 && indeks < lista.size() && lista[indeks].Kolejnosc == kolejnosc;
}

void UstawTekstPozycjiWLiscie(TListaTekstowPozycji& lista, int kolejnosc, int znaczenie, bool zostawPuste,
                              const QString& tekst)
{
    const QString t = PrzytnijTekstPozycji(tekst);
    const bool zostaje = !t.isEmpty() || zostawPuste;
    int indeks = 0;
    if (SzukajTekstuPozycji(lista, kolejnosc, znaczenie, stDokladnie, 0, int(lista.size()) - 1, indeks)) {
        if (zostaje)
            lista[indeks].Tekst = t;
        else
            lista.removeAt(indeks);
    } else if (zostaje) {
        lista.insert(indeks, TQORTekstPoz{kolejnosc, znaczenie, t});
    }
}

QString PodajTekstPozycjiZListy(const TListaTekstowPozycji& lista, int kolejnosc, int znaczenie,
                                bool* znaleziony)
{
    int indeks = 0;
    const bool jest =
        SzukajTekstuPozycji(lista, kolejnosc, znaczenie, stDokladnie, 0, int(lista.size()) - 1, indeks);
    if (znaleziony)
        *znaleziony = jest;
    return jest ? lista[indeks].Tekst.trimmed() : QString();
}

bool PodajTekstPozycjiWgIndeksu(const TListaTekstowPozycji& lista, int indeks, int& kolejnosc, int& znaczenie,
                                QString& tekst)
{
    if (indeks < 0 || indeks >= lista.size()) {
        kolejnosc = -1;
        znaczenie = 0;
        tekst.clear();
        return false;
    }
    kolejnosc = lista[indeks].Kolejnosc;
    znaczenie = lista[indeks].Znaczenie;
    tekst = lista[indeks].Tekst.trimmed();
    return true;
}

void UsunTekstyPozycjiZListy(TListaTekstowPozycji& lista, int kolejnosc)
{
    lista.removeIf([kolejnosc](const TQORTekstPoz& t) { return t.Kolejnosc == kolejnosc; });
}

int WczytajTekstyPozycji(TListaTekstowPozycji& lista, TDmQORWDWykazy* wykazy, int sklepId, bool zostawPuste,
                         int dokId)
{
    lista.clear();
    if (dokId < 0)
        return 0;
    TMSqlPolaczenie& polaczenie = wykazy->PodajBazeDanych()->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    std::unique_ptr<TMSqlKursor> kursor =
        sklepId < 0 ? polaczenie.Otworz(u"select Kolejnosc, Znaczenie, Tekst from TekstPoz\r\n"
                                        "where DokId = :Dok\r\n"
                                        "order by DokId, Kolejnosc, Znaczenie"_s,
                                        {{u"Dok"_s, dokId}})
                    : polaczenie.Otworz(u"select Kolejnosc, Znaczenie, Tekst from SklepTekstPoz\r\n"
                                        "where SklepId = :Sklep\r\n"
                                        "and   SklepDokId = :Dok\r\n"
                                        "order by SklepId, SklepDokId, Kolejnosc, Znaczenie"_s,
                                        {{u"Sklep"_s, sklepId}, {u"Dok"_s, dokId}});
    QVariantList w;
    while (kursor->Nastepny(w)) {
        const int kolejnosc = int(TMField::NaCalkowita(w[0]));
        const int znaczenie = int(TMField::NaCalkowita(w[1]));
        const QString tekst = PrzytnijTekstPozycji(TMField::NaTekst(w[2]));
        // Rows come sorted: appending keeps the list in order without a search.
        if (!lista.isEmpty() && (lista.last().Kolejnosc > kolejnosc || (lista.last().Kolejnosc == kolejnosc &&
                                                                        lista.last().Znaczenie >= znaczenie)))
            UstawTekstPozycjiWLiscie(lista, kolejnosc, znaczenie, zostawPuste, tekst);
        else if (!tekst.isEmpty() || zostawPuste)
            lista.append(TQORTekstPoz{kolejnosc, znaczenie, tekst});
    }
    return int(lista.size());
}

bool RozbierzParyLiczb(const QString& tekst, int& pierwsza, int& druga)
{
    pierwsza = -1;
    druga = -1;
    const QString t = tekst.trimmed();
    const qsizetype i = t.indexOf(u';');
    if (i < 0)
        return false;
    bool ok = false;
    int x = t.left(i).trimmed().toInt(&ok);
    pierwsza = ok ? x : -1;
    x = t.mid(i + 1).trimmed().toInt(&ok);
    druga = ok ? x : -1;
    return pierwsza >= 0 && druga >= 0;
}
