#include "exchange/CzytnikSkoroszytu.h"

#include "exchange/PamiecSkoroszytu.h"
#include "exchange/WartoscKomorki.h"
#include "platform/korvel/MException.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

// A BIFF8 workbook inside a compound file: the "Workbook" stream is taken out of the file's sector chains,
// then its records give the sheets (BOUNDSHEET), the shared texts (SST), the number formats (FORMAT, XF),
// the 1904 date system (DATEMODE) and the cells (NUMBER, RK, MULRK, LABELSST, LABEL, BOOLERR, BLANK,
// MULBLANK, FORMULA with its STRING). Every cell keeps its style, so the number-format text it is shown
// with is known.
namespace CzytnikXls_detail
{

constexpr quint32 KoniecLancucha = 0xFFFFFFFE;
constexpr qint64 MaksKomorekXls = 16'000'000;

[[noreturn]] void BladXls(const QString& tekst)
{
    throw EMException(tekst);
}

quint16 U16(const QByteArray& b, qsizetype i)
{
    if (i < 0 || i + 2 > b.size())
        BladXls(QStringLiteral("Plik XLS jest uszkodzony (rekord za krótki)."));
    return qFromLittleEndian<quint16>(b.constData() + i);
}

quint32 U32(const QByteArray& b, qsizetype i)
{
    if (i < 0 || i + 4 > b.size())
        BladXls(QStringLiteral("Plik XLS jest uszkodzony (rekord za krótki)."));
    return qFromLittleEndian<quint32>(b.constData() + i);
}

double F64(const QByteArray& b, qsizetype i)
{
    if (i < 0 || i + 8 > b.size())
        BladXls(QStringLiteral("Plik XLS jest uszkodzony (rekord za krótki)."));
    const quint64 bity = qFromLittleEndian<quint64>(b.constData() + i);
    double d;
    std::memcpy(&d, &bity, sizeof d);
    return d;
}

// The streams of a compound file.
class TPlikZlozony
{
public:
    explicit TPlikZlozony(const QByteArray& plik) : FPlik(plik)
    {
        static const char podpis[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (plik.size() < 512 || std::memcmp(plik.constData(), podpis, 8) != 0)
            BladXls(QStringLiteral("Plik nie jest plikiem XLS."));
        const int przesuniecie = U16(plik, 0x1E);
        if (przesuniecie != 9 && przesuniecie != 12)
            BladXls(QStringLiteral("Plik XLS ma nieznany rozmiar sektora."));
        FSektor = 1 << przesuniecie;
        FMiniSektor = 64;
        FGranicaMini = U32(plik, 0x38);
        const qint64 sektorow = (plik.size() + FSektor - 1) / FSektor;

        // The sector table from the sector list in the header and its continuation sectors. Each sector may
        // stand in the table once and the table has no more sectors than the file: a sector listed over and over
        // would grow the table a hundredfold per entry without the file growing at all.
        QList<quint32> sektoryTablicy;
        std::vector<bool> wTablicy(size_t(sektorow), false);
        const auto sektorTablicy = [&](quint32 s) {
            if (s >= quint32(sektorow))
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (sektor poza plikiem)."));
            if (wTablicy[s])
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (sektor tablicy sektorów podany więcej niż raz)."));
            wTablicy[s] = true;
            sektoryTablicy << s;
        };
        for (int i = 0; i < 109; ++i) {
            const quint32 s = U32(plik, 0x4C + 4 * i);
            if (s < 0xFFFFFFFA)
                sektorTablicy(s);
        }
        std::vector<bool> wLancuchu(size_t(sektorow), false);
        quint32 dalej = U32(plik, 0x44);
        while (dalej < 0xFFFFFFFA) {
            if (dalej >= quint32(sektorow) || wLancuchu[dalej])
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (pętla w tablicy sektorów)."));
            wLancuchu[dalej] = true;
            const QByteArray s = Sektor(dalej);
            const int n = FSektor / 4 - 1;
            for (int i = 0; i < n; ++i) {
                const quint32 w = U32(s, 4 * i);
                if (w < 0xFFFFFFFA)
                    sektorTablicy(w);
            }
            dalej = U32(s, 4 * n);
        }
        for (quint32 s : sektoryTablicy) {
            const QByteArray dane = Sektor(s);
            for (int i = 0; i + 4 <= dane.size(); i += 4)
                FTablica << U32(dane, i);
        }

        // The directory, then the small-stream table and the small-stream container of the root entry.
        const QByteArray katalog = Lancuch(U32(plik, 0x30), -1);
        for (qsizetype i = 0; i + 128 <= katalog.size(); i += 128) {
            const int dlugosc = U16(katalog, i + 64);
            const int typ = quint8(katalog[i + 66]);
            if (typ == 0 || dlugosc < 2 || dlugosc > 64)
                continue;
            QString nazwa;
            for (int k = 0; k + 2 < dlugosc; k += 2)
                nazwa += QChar(U16(katalog, i + k));
            const quint32 start = U32(katalog, i + 116);
            const quint32 rozmiar = U32(katalog, i + 120);
            if (typ == 5) {
                FStartMini = start;
                FRozmiarMini = rozmiar;
            } else if (typ == 2) {
                FStrumienie.insert(nazwa.toLower(), {start, rozmiar});
            }
        }
    }

    QByteArray Strumien(const QString& nazwa)
    {
        const auto it = FStrumienie.constFind(nazwa.toLower());
        if (it == FStrumienie.cend())
            return {};
        const auto [start, rozmiar] = *it;
        if (rozmiar >= FGranicaMini)
            return Lancuch(start, rozmiar);
        // A small stream lives in the container of the root entry, in 64-byte sectors.
        const QByteArray kontener = Lancuch(FStartMini, FRozmiarMini);
        QList<quint32> tablicaMini;
        const QByteArray t = Lancuch(U32(FPlik, 0x3C), -1);
        for (int i = 0; i + 4 <= t.size(); i += 4)
            tablicaMini << U32(t, i);
        QByteArray wynik;
        quint32 s = start;
        std::vector<bool> przebyte(size_t(tablicaMini.size()), false);
        while (s != KoniecLancucha && wynik.size() < qsizetype(rozmiar)) {
            if (s >= quint32(tablicaMini.size()))
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (łańcuch małych sektorów)."));
            if (przebyte[s])
                Petla();
            przebyte[s] = true;
            const qint64 od = qint64(s) * FMiniSektor;
            if (od + FMiniSektor > kontener.size())
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (mały sektor poza plikiem)."));
            wynik.append(kontener.constData() + od, FMiniSektor);
            s = tablicaMini[s];
        }
        wynik.truncate(rozmiar);
        return wynik;
    }

private:
    QByteArray Sektor(quint32 s) const
    {
        const qint64 od = (qint64(s) + 1) * FSektor;
        if (od + FSektor > FPlik.size()) {
            // The last sector of a file may be cut short.
            if (od < FPlik.size())
                return FPlik.mid(od).leftJustified(FSektor, '\0');
            BladXls(QStringLiteral("Plik XLS jest uszkodzony (sektor poza plikiem)."));
        }
        return FPlik.mid(od, FSektor);
    }

    // A chain that comes back to a sector it has passed would go round until the table's end, reading the same
    // sectors again: it stops there.
    [[noreturn]] static void Petla()
    {
        BladXls(QStringLiteral("Plik XLS jest uszkodzony (łańcuch sektorów wraca do sektora, który już przeszedł)."));
    }

    // A chain of sectors; rozmiar -1 reads it whole. No sector is read twice, so no chain is longer than the file.
    QByteArray Lancuch(quint32 start, qint64 rozmiar) const
    {
        QByteArray wynik;
        quint32 s = start;
        std::vector<bool> przebyte(size_t(FTablica.size()), false);
        while (s != KoniecLancucha) {
            if (rozmiar >= 0 && wynik.size() >= rozmiar)
                break;
            if (s >= quint32(FTablica.size()))
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (łańcuch sektorów)."));
            if (przebyte[s])
                Petla();
            przebyte[s] = true;
            wynik += Sektor(s);
            s = FTablica[s];
        }
        if (rozmiar >= 0) {
            if (wynik.size() < rozmiar)
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (strumień krótszy niż zapisano)."));
            wynik.truncate(rozmiar);
        }
        return wynik;
    }

    const QByteArray& FPlik;
    int FSektor = 512;
    int FMiniSektor = 64;
    quint32 FGranicaMini = 4096;
    QList<quint32> FTablica;
    quint32 FStartMini = KoniecLancucha;
    quint32 FRozmiarMini = 0;
    QHash<QString, QPair<quint32, quint32>> FStrumienie;
};

struct TRekord {
    quint16 Typ = 0;
    QByteArray Dane;
    // Where each CONTINUE record began within Dane: a text split there starts again with its flags byte.
    QList<qsizetype> Granice;
};

// The records of the stream; a record followed by CONTINUE records is joined with them.
class TRekordy
{
public:
    explicit TRekordy(const QByteArray& strumien) : FS(strumien) {}
    void Ustaw(qsizetype pozycja) { FPoz = pozycja; }
    bool Nastepny(TRekord& r)
    {
        if (FPoz + 4 > FS.size())
            return false;
        r.Typ = U16(FS, FPoz);
        const int dl = U16(FS, FPoz + 2);
        if (FPoz + 4 + dl > FS.size())
            BladXls(QStringLiteral("Plik XLS jest uszkodzony (rekord poza strumieniem)."));
        Przeczytano(4 + dl);
        r.Dane = FS.mid(FPoz + 4, dl);
        r.Granice.clear();
        FPoz += 4 + dl;
        while (FPoz + 4 <= FS.size() && U16(FS, FPoz) == 0x003C) {
            const int d = U16(FS, FPoz + 2);
            if (FPoz + 4 + d > FS.size())
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (rekord poza strumieniem)."));
            // An empty CONTINUE carries nothing: a writer has no reason for more than a few.
            if (d == 0 && ++FPusteContinue > MaksPustychContinue)
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (za dużo pustych rekordów CONTINUE)."));
            Przeczytano(4 + d);
            r.Granice << r.Dane.size();
            r.Dane += FS.mid(FPoz + 4, d);
            FPoz += 4 + d;
        }
        return true;
    }

private:
    // Every sheet is read from its own start, so what the whole read goes through is counted, not the stream.
    void Przeczytano(qint64 bajty)
    {
        FPrzeczytane += bajty;
        if (FPrzeczytane > TCzytnikSkoroszytu::MaksDanychSkoroszytu)
            TCzytnikSkoroszytu::ZaDuzoDanych();
    }

    static constexpr int MaksPustychContinue = 64;

    const QByteArray& FS;
    qsizetype FPoz = 0;
    qint64 FPrzeczytane = 0;
    int FPusteContinue = 0;
};

// Reads an XLUnicodeString (rich and phonetic parts skipped) at pozycja, across CONTINUE boundaries.
QString Napis(const TRekord& r, qsizetype& poz, bool dlugoscSlowem)
{
    const QByteArray& b = r.Dane;
    int znakow = 0;
    if (dlugoscSlowem) {
        znakow = U16(b, poz);
        poz += 2;
    } else {
        if (poz >= b.size())
            BladXls(QStringLiteral("Plik XLS jest uszkodzony (tekst za krótki)."));
        znakow = quint8(b[poz]);
        poz += 1;
    }
    if (poz >= b.size())
        BladXls(QStringLiteral("Plik XLS jest uszkodzony (tekst za krótki)."));
    quint8 flagi = quint8(b[poz++]);
    int przebiegi = 0;
    quint32 rozszerzenie = 0;
    if (flagi & 0x08) {
        przebiegi = U16(b, poz);
        poz += 2;
    }
    if (flagi & 0x04) {
        rozszerzenie = U32(b, poz);
        poz += 4;
    }
    QString wynik;
    wynik.reserve(znakow);
    // The boundaries are walked with the position: looking each character up among them all would cost the
    // square of the text. Between two boundaries the characters are taken at once: a sheet of long texts
    // costs its bytes, not a call for every character.
    const auto ostatnia = r.Granice.cend();
    auto granica = std::upper_bound(r.Granice.cbegin(), ostatnia, poz);
    for (int i = 0; i < znakow;) {
        // At a CONTINUE boundary the characters go on with a fresh flags byte.
        while (granica != ostatnia && *granica < poz)
            ++granica;
        if (i > 0 && granica != ostatnia && *granica == poz) {
            if (poz >= b.size())
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (tekst za krótki)."));
            flagi = quint8(b[poz++]);
        }
        while (granica != ostatnia && *granica <= poz)
            ++granica;
        const int szerokosc = (flagi & 0x01) ? 2 : 1;
        const qsizetype bajtow =
            (granica != ostatnia ? std::min<qsizetype>(*granica, b.size()) : b.size()) - poz;
        const int ile = int(std::min<qsizetype>(znakow - i, bajtow / szerokosc));
        if (ile > 0) {
            if (szerokosc == 2) {
                const qsizetype dotad = wynik.size();
                wynik.resize(dotad + ile);
                qFromLittleEndian<quint16>(b.constData() + poz, ile, wynik.data() + dotad);
            } else {
                // Compressed characters are the low bytes of UTF-16.
                wynik.append(QLatin1String(b.constData() + poz, ile));
            }
            poz += qsizetype(ile) * szerokosc;
            i += ile;
            continue;
        }
        // A character across a boundary, or past the data, which the reads refuse.
        if (flagi & 0x01) {
            wynik += QChar(U16(b, poz));
            poz += 2;
        } else {
            if (poz >= b.size())
                BladXls(QStringLiteral("Plik XLS jest uszkodzony (tekst za krótki)."));
            wynik += QChar(char16_t(quint8(b[poz])));
            poz += 1;
        }
        ++i;
    }
    poz += qsizetype(przebiegi) * 4 + qsizetype(rozszerzenie);
    return wynik;
}

double Rk(quint32 rk)
{
    double d;
    if (rk & 0x02) {
        d = double(qint32(rk) >> 2);
    } else {
        const quint64 bity = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&d, &bity, sizeof d);
    }
    return (rk & 0x01) ? d / 100 : d;
}

QString TekstBledu(int kod)
{
    switch (kod) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QStringLiteral("#ERR!");
    }
}

} // namespace CzytnikXls_detail

using namespace CzytnikXls_detail;

void TCzytnikXls::Wczytaj(const QByteArray& plik, TDaneSkoroszytu& dane)
{
    TPlikZlozony zlozony(plik);
    QByteArray strumien = zlozony.Strumien(QStringLiteral("Workbook"));
    if (strumien.isEmpty())
        BladXls(zlozony.Strumien(QStringLiteral("Book")).isEmpty()
                 ? QStringLiteral("Plik XLS nie zawiera skoroszytu.")
                 : QStringLiteral("Plik XLS ma format starszy niż Excel 97, którego nie można odczytać."));

    TRekordy rekordy(strumien);
    TRekord r;
    if (!rekordy.Nastepny(r) || r.Typ != 0x0809 || U16(r.Dane, 0) != 0x0600)
        BladXls(QStringLiteral("Plik XLS ma format starszy niż Excel 97, którego nie można odczytać."));

    // What the read keeps is counted as it grows: a small file can list one sheet of long texts many times.
    TPamiecSkoroszytu pamiec;
    // The workbook globals.
    QHash<int, QString> formaty;
    QList<int> formatyStylow;
    QList<QPair<QString, quint32>> arkusze;
    int liczbaWspolnych = 0;
    while (rekordy.Nastepny(r) && r.Typ != 0x000A) {
        qsizetype poz = 0;
        switch (r.Typ) {
        case 0x0022: // DATEMODE
            dane.Data1904 = U16(r.Dane, 0) == 1;
            break;
        case 0x0085: { // BOUNDSHEET
            if (arkusze.size() >= MaksArkuszy)
                ZaDuzoArkuszy();
            const quint32 bof = U32(r.Dane, 0);
            poz = 6;
            const QString nazwa = Napis(r, poz, false);
            pamiec.Dodaj(qint64(sizeof(TDaneSkoroszytu::TArkusz)) + 2 * nazwa.size());
            // Only worksheets hold cells; chart and macro sheets are listed empty.
            arkusze.append({nazwa, r.Dane.size() > 5 && quint8(r.Dane[5]) == 0 ? bof : 0xFFFFFFFF});
            break;
        }
        case 0x041E: { // FORMAT
            const int id = U16(r.Dane, 0);
            poz = 2;
            const QString format = Napis(r, poz, true);
            pamiec.Tekst(format.size());
            formaty.insert(id, format);
            break;
        }
        case 0x0031: // FONT: its name follows 14 bytes of size, style and colour
            if (dane.Czcionka.isEmpty() && r.Dane.size() > 15) {
                poz = 14;
                dane.Czcionka = Napis(r, poz, false);
            }
            break;
        case 0x00E0: // XF
            pamiec.Tekst(0);
            formatyStylow << U16(r.Dane, 2);
            break;
        case 0x00FC: { // SST
            const quint32 unikalne = U32(r.Dane, 4);
            poz = 8;
            for (quint32 i = 0; i < unikalne && poz < r.Dane.size(); ++i) {
                dane.Teksty << Napis(r, poz, true);
                pamiec.Tekst(dane.Teksty.constLast().size());
            }
            liczbaWspolnych = int(dane.Teksty.size());
            break;
        }
        default:
            break;
        }
    }
    for (int id : formatyStylow)
        dane.FormatyStylow << formaty.value(id, TDaneSkoroszytu::FormatWbudowany(id));

    qint64 komorek = 0;
    // A sheet listed again is read once: the later entries take the first one's cells, which point at the
    // same texts, and count against the ceilings as they are copied.
    QHash<quint32, size_t> przeczytane;
    for (const auto& [nazwa, bof] : arkusze) {
        TDaneSkoroszytu::TArkusz arkusz;
        arkusz.Nazwa = nazwa;
        if (const auto it = przeczytane.constFind(bof); it != przeczytane.cend()) {
            for (const TDaneSkoroszytu::TWiersz& w : dane.Arkusze[*it].Wiersze) {
                komorek += qint64(w.Komorki.size());
                if (komorek > MaksKomorekXls)
                    BladXls(QStringLiteral("Skoroszyt ma za dużo komórek."));
                pamiec.Dodaj(qint64(sizeof(TDaneSkoroszytu::TWiersz)) +
                             qint64(w.Komorki.size()) * qint64(sizeof(TDaneSkoroszytu::TKomorka)));
                arkusz.Wiersze.push_back(w);
            }
        } else if (bof < quint32(strumien.size())) {
            przeczytane.insert(bof, dane.Arkusze.size());
            rekordy.Ustaw(bof);
            const auto dodaj = [&](int wiersz, int kolumna, int styl, TDaneSkoroszytu::TKomorka k) {
                if (++komorek > MaksKomorekXls)
                    BladXls(QStringLiteral("Skoroszyt ma za dużo komórek."));
                k.Kolumna = kolumna + 1;
                k.Styl = quint16(styl);
                if (arkusz.Wiersze.empty() || arkusz.Wiersze.back().Numer != wiersz + 1)
                    pamiec.Dopisz(arkusz.Wiersze, TDaneSkoroszytu::TWiersz{wiersz + 1, {}});
                pamiec.Dopisz(arkusz.Wiersze.back().Komorki, std::move(k));
            };
            const auto tekst = [&](const QString& s, TWartoscKomorki::TRodzaj rodzaj) {
                TDaneSkoroszytu::TKomorka k;
                k.Rodzaj = rodzaj;
                k.Wartosc = double(dane.Teksty.size());
                pamiec.Tekst(s.size());
                dane.Teksty << s;
                return k;
            };
            // A formula whose text result follows in the next STRING record.
            int formulaWiersz = -1;
            int formulaKolumna = -1;
            int formulaStyl = 0;
            bool pierwszy = true;
            while (rekordy.Nastepny(r)) {
                if (pierwszy) {
                    pierwszy = false;
                    if (r.Typ != 0x0809)
                        BladXls(QStringLiteral("Plik XLS jest uszkodzony (arkusz %1 nie ma początku).").arg(nazwa));
                    continue;
                }
                if (r.Typ == 0x000A || r.Typ == 0x0809)
                    break;
                TDaneSkoroszytu::TKomorka k;
                switch (r.Typ) {
                case 0x0203: // NUMBER
                    k.Rodzaj = TWartoscKomorki::Liczba;
                    k.Wartosc = F64(r.Dane, 6);
                    dodaj(U16(r.Dane, 0), U16(r.Dane, 2), U16(r.Dane, 4), k);
                    break;
                case 0x027E: // RK
                    k.Rodzaj = TWartoscKomorki::Liczba;
                    k.Wartosc = Rk(U32(r.Dane, 6));
                    dodaj(U16(r.Dane, 0), U16(r.Dane, 2), U16(r.Dane, 4), k);
                    break;
                case 0x00BD: { // MULRK
                    const int wiersz = U16(r.Dane, 0);
                    const int pierwsza = U16(r.Dane, 2);
                    const int ile = int((r.Dane.size() - 6) / 6);
                    for (int i = 0; i < ile; ++i) {
                        k.Rodzaj = TWartoscKomorki::Liczba;
                        k.Wartosc = Rk(U32(r.Dane, 4 + 6 * i + 2));
                        dodaj(wiersz, pierwsza + i, U16(r.Dane, 4 + 6 * i), k);
                    }
                    break;
                }
                case 0x00FD: { // LABELSST
                    const quint32 i = U32(r.Dane, 6);
                    if (i < quint32(liczbaWspolnych)) {
                        k.Rodzaj = TWartoscKomorki::Tekst;
                        k.Wartosc = i;
                    }
                    dodaj(U16(r.Dane, 0), U16(r.Dane, 2), U16(r.Dane, 4), k);
                    break;
                }
                case 0x0204: { // LABEL
                    qsizetype poz = 6;
                    dodaj(U16(r.Dane, 0), U16(r.Dane, 2), U16(r.Dane, 4),
                          tekst(Napis(r, poz, true), TWartoscKomorki::Tekst));
                    break;
                }
                case 0x0205: { // BOOLERR
                    if (r.Dane.size() < 8)
                        BladXls(QStringLiteral("Plik XLS jest uszkodzony (rekord za krótki)."));
                    const int w = quint8(r.Dane[6]);
                    if (r.Dane[7] != 0) {
                        k = tekst(TekstBledu(w), TWartoscKomorki::Blad);
                    } else {
                        k.Rodzaj = TWartoscKomorki::Logiczna;
                        k.Wartosc = w != 0;
                    }
                    dodaj(U16(r.Dane, 0), U16(r.Dane, 2), U16(r.Dane, 4), k);
                    break;
                }
                case 0x0201: // BLANK
                    dodaj(U16(r.Dane, 0), U16(r.Dane, 2), U16(r.Dane, 4), k);
                    break;
                case 0x00BE: { // MULBLANK
                    const int wiersz = U16(r.Dane, 0);
                    const int pierwsza = U16(r.Dane, 2);
                    const int ile = int((r.Dane.size() - 6) / 2);
                    for (int i = 0; i < ile; ++i)
                        dodaj(wiersz, pierwsza + i, U16(r.Dane, 4 + 2 * i), k);
                    break;
                }
                case 0x0006: { // FORMULA: its saved result only
                    const int wiersz = U16(r.Dane, 0);
                    const int kolumna = U16(r.Dane, 2);
                    const int styl = U16(r.Dane, 4);
                    if (r.Dane.size() < 14)
                        BladXls(QStringLiteral("Plik XLS jest uszkodzony (rekord za krótki)."));
                    k.Formula = true;
                    if (U16(r.Dane, 12) == 0xFFFF) {
                        const int rodzaj = quint8(r.Dane[6]);
                        if (rodzaj == 0) {
                            formulaWiersz = wiersz;
                            formulaKolumna = kolumna;
                            formulaStyl = styl;
                            break;
                        }
                        if (rodzaj == 1) {
                            k.Rodzaj = TWartoscKomorki::Logiczna;
                            k.Wartosc = quint8(r.Dane[8]) != 0;
                        } else if (rodzaj == 2) {
                            k = tekst(TekstBledu(quint8(r.Dane[8])), TWartoscKomorki::Blad);
                            k.Formula = true;
                        } else if (rodzaj == 3) {
                            k = tekst(QString(), TWartoscKomorki::Tekst);
                            k.Formula = true;
                        }
                    } else {
                        k.Rodzaj = TWartoscKomorki::Liczba;
                        k.Wartosc = F64(r.Dane, 6);
                    }
                    dodaj(wiersz, kolumna, styl, k);
                    break;
                }
                case 0x0207: { // STRING, the text result of the formula before it
                    if (formulaWiersz < 0)
                        break;
                    qsizetype poz = 0;
                    k = tekst(Napis(r, poz, true), TWartoscKomorki::Tekst);
                    k.Formula = true;
                    dodaj(formulaWiersz, formulaKolumna, formulaStyl, k);
                    formulaWiersz = -1;
                    break;
                }
                default:
                    break;
                }
            }
        }
        dane.Arkusze.push_back(std::move(arkusz));
    }
}

void TCzytnikSkoroszytu::ZaDuzoArkuszy()
{
    BladXls(QStringLiteral("Skoroszyt ma za dużo arkuszy (więcej niż %1), by go wczytać.").arg(MaksArkuszy));
}

void TCzytnikSkoroszytu::ZaDuzoDanych()
{
    BladXls(QStringLiteral("Skoroszyt jest za duży, by go wczytać: jego dane zajmują razem więcej niż %1 MB.")
                .arg(MaksDanychSkoroszytu / (1024 * 1024)));
}

std::unique_ptr<TCzytnikSkoroszytu> TCzytnikSkoroszytu::DlaPliku(const QByteArray& plik)
{
    if (plik.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
        return std::make_unique<TCzytnikXls>();
    if (plik.startsWith("PK\x03\x04"))
        return std::make_unique<TCzytnikXlsx>();
    return nullptr;
}
