/*
 * Keeps the import formats in memory and in numbered database entries, using one key table both to
 * write and to read a format. WczytajFormaty has to succeed before anything may be stored, because
 * it sets the flag and the count that SprawdzPrzedZapisem tests at the start of every store or
 * deletion. Formaty is the list that gets written; the lists per kind are rebuilt from it after
 * reading and deleting, and are updated separately when a default mark changes.
 */
#include "exchange/FormatyImportu.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <array>
#include <optional>

namespace FormatyImportu_detail
{

// When a parameter is written, and how its value is read.
enum class TZapis {
    Zawsze,       // text, always written
    Niepusty,     // text, written when not empty
    Znacznik,     // whole number, written as "1" when it is 1
    RozneOdMinus, // whole number, written when not -1
    NieUjemny,    // whole number, written when 0 or more
    Flaga         // truth value, written as "1" when set
};

// One row of the key table. Exactly one of the three member pointers is set in each row.
// DoKonfiguracji picks the pointer by Zapis while ZKonfiguracji tests which one is not null, so
// the two must agree: a text rule with only Liczba set would dereference a null member pointer.
struct TKlucz {
    const char* Nazwa;
    TZapis Zapis;
    QString FormatImportu::* Tekst = nullptr;
    int FormatImportu::* Liczba = nullptr;
    bool FormatImportu::* Flaga = nullptr;
};

constexpr TKlucz T(const char* n, QString FormatImportu::* m, TZapis z = TZapis::Niepusty)
{
    return {n, z, m, nullptr, nullptr};
}
// The default rule suits the 0 or 1 marks; a number with other meaningful values needs a rule of
// its own.
constexpr TKlucz L(const char* n, int FormatImportu::* m, TZapis z = TZapis::Znacznik)
{
    return {n, z, nullptr, m, nullptr};
}

using F = FormatImportu;

// The stored order of the keys.
const std::array<TKlucz, 54> Klucze = {{
    T("Nazwa", &F::Nazwa, TZapis::Zawsze),
    T("Typ", &F::Typ, TZapis::Zawsze),
    T("ECellKontr", &F::ECellKontr),
    T("ENIPKontr", &F::ENIPKontr),
    T("ERow", &F::ERow),
    T("ERowStop", &F::ERowStop),
    L("CbWeryfiTow", &F::CbWeryfiTow, TZapis::RozneOdMinus),
    T("CbArkusz", &F::CbArkusz),
    T("ECenaZak", &F::ECenaZak),
    L("ChBCenaZakBrutto", &F::ChBCenaZakBrutto),
    T("ECenaSp", &F::ECenaSp),
    L("ChBCenaSpBrutto", &F::ChBCenaSpBrutto),
    T("ECenaSpPrzedRab", &F::ECenaSpPrzedRab),
    L("ChbCenaSpPrzedRabBrutto", &F::ChbCenaSpPrzedRabBrutto),
    T("ECenaHurt", &F::ECenaHurt),
    L("ChBCenaHurtBrutto", &F::ChBCenaHurtBrutto),
    T("ECenaDod", &F::ECenaDod),
    L("ChBCenaDodBrutto", &F::ChBCenaDodBrutto),
    T("ECenaNoc", &F::ECenaNoc),
    L("ChBCenaNocBrutto", &F::ChBCenaNocBrutto),
    T("EWartosc", &F::EWartosc),
    L("ChBWartoscBrutto", &F::ChBWartoscBrutto),
    T("EVat", &F::EVat),
    T("ENazwaTow", &F::ENazwaTow),
    T("EJm", &F::EJm),
    T("ENrPartii", &F::ENrPartii),
    T("EIlosc", &F::EIlosc),
    T("ENrSklep", &F::ENrSklep),
    T("EIleWZgrzewce", &F::EIleWZgrzewce),
    T("EKomentarz1", &F::EKomentarz1),
    T("EKomentarz2", &F::EKomentarz2),
    T("EOpis1", &F::EOpis1),
    T("EOpis2", &F::EOpis2),
    T("EOpis3", &F::EOpis3),
    T("EOpis4", &F::EOpis4),
    T("EKodEAN", &F::EKodEAN),
    T("ESWW", &F::ESWW),
    T("ENIPPoz", &F::ENIPPoz),
    T("EDataDod", &F::EDataDod),
    T("EDataPom", &F::EDataPom),
    T("ECenaRetro", &F::ECenaRetro),
    T("EPromOd", &F::EPromOd),
    T("EPromDo", &F::EPromDo),
    T("EPkwiu", &F::EPkwiu),
    T("EGrupaGTU", &F::EGrupaGTU),
    T("EAsort", &F::EAsort),
    T("EStanPocz", &F::EStanPocz),
    T("ENarzSklepy", &F::ENarzSklepy),
    T("EBlokCen", &F::EBlokCen),
    L("Domyslny", &F::Domyslny),
    T("KatalogImp", &F::KatalogImp),
    L("KodowanieImp", &F::KodowanieImp, TZapis::NieUjemny),
    {"CbSzukajTezKodyDod", TZapis::Flaga, nullptr, nullptr, &F::CbSzukajTezKodyDod},
    T("EKodCN", &F::EKodCN),
}};

const QString IleFormatow = QStringLiteral("IleFormatow");

// Blanks around the number are allowed: " 7 " gives 7. An empty text, "7,5" or a number too large
// for int gives no value.
std::optional<int> LiczbaCalkowita(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace FormatyImportu_detail

using namespace FormatyImportu_detail;

TFormatyImportu::TFormatyImportu(const TQORBazaDanych& baza) : FBaza(baza) {}

QString TFormatyImportu::TypRodzaju(int rodzajImportu)
{
    switch (rodzajImportu) {
    case 0:
        return QStringLiteral("Towar");
    case 1:
        return QStringLiteral("Kontr");
    case 2:
        return QStringLiteral("WykTow");
    default:
        return {};
    }
}

FormatImportu TFormatyImportu::NowyFormat()
{
    return FormatImportu();
}

// The parameters are cleared first, so a caller can reuse one configuration for format after
// format without keys of the previous one staying behind.
void TFormatyImportu::DoKonfiguracji(const FormatImportu& format, TMConfig& konfiguracja)
{
    TMCfgParams& params = konfiguracja.GetParams();
    params.Clear();
    for (const TKlucz& k : Klucze) {
        const QString nazwa = QString::fromLatin1(k.Nazwa);
        switch (k.Zapis) {
        case TZapis::Zawsze:
            params.Add(nazwa, format.*k.Tekst);
            break;
        case TZapis::Niepusty:
            if (!(format.*k.Tekst).isEmpty())
                params.Add(nazwa, format.*k.Tekst);
            break;
        // A mark of 0 is left out and comes back as 0, because ZKonfiguracji starts from the
        // defaults.
        case TZapis::Znacznik:
            if (format.*k.Liczba == 1)
                params.Add(nazwa, QStringLiteral("1"));
            break;
        // Here 0 is a real item index and has to be stored; only -1 is left out, which is also the
        // default on reading.
        case TZapis::RozneOdMinus:
            if (format.*k.Liczba != -1)
                params.Add(nazwa, QString::number(format.*k.Liczba));
            break;
        case TZapis::NieUjemny:
            if (format.*k.Liczba >= 0)
                params.Add(nazwa, QString::number(format.*k.Liczba));
            break;
        case TZapis::Flaga:
            if (format.*k.Flaga)
                params.Add(nazwa, QStringLiteral("1"));
            break;
        }
    }
}

// Starts from the defaults, so a key missing from the entry keeps its default value. If a name
// occurs twice, the later value wins. On false the format is only partly filled, and
// WczytajFormaty drops it.
bool TFormatyImportu::ZKonfiguracji(const TMConfig& konfiguracja, int nrWpisu, FormatImportu& format)
{
    format = NowyFormat();
    const TMCfgParams& params = konfiguracja.GetParams();
    for (int i = 0; i < params.GetCount(); ++i) {
        const TMCfgParam* p = params.GetItem(i);
        const QString nazwa = p->GetName().trimmed();
        for (const TKlucz& k : Klucze) {
            if (nazwa != QLatin1String(k.Nazwa))
                continue;
            if (k.Tekst) {
                format.*k.Tekst = p->GetValue();
                // The number comes from the entry, not from a stored key, and is set only when the
                // entry has a Nazwa key; otherwise it stays 0.
                if (k.Tekst == &FormatImportu::Nazwa)
                    format.NrFormatu = nrWpisu;
            } else {
                // Marks, numbers and the flag all pass through here, so an empty value for any of
                // them rejects the whole entry.
                const std::optional<int> n = LiczbaCalkowita(p->GetValue());
                if (!n)
                    return false;
                if (k.Liczba)
                    format.*k.Liczba = *n;
                else
                    format.*k.Flaga = *n != 0;
            }
            break;
        }
    }
    return true;
}

bool TFormatyImportu::WczytajFormaty()
{
    Formaty.clear();
    // Reset before the first read, so a failure at any point below leaves storing refused.
    FOdczytUdany = false;
    FBladOdczytu.clear();
    int n = 0;
    try {
        n = WczytajLiczbeFormatow();
        TMConfig konfiguracja;
        for (int e = 1; e <= n; ++e) {
            konfiguracja.GetParams().Clear();
            FBaza.WczytajKonfiguracjeZZasob(konfiguracja, RodzajZasobu, e);
            FormatImportu format;
            if (!ZKonfiguracji(konfiguracja, e, format))
                throw EMException(QStringLiteral("Format zapisany pod numerem %1 ma wartość liczbową, "
                                                 "która nie jest liczbą całkowitą.")
                                      .arg(e));
            // An entry without a name is passed over without an error.
            if (!format.Nazwa.isEmpty())
                Formaty.append(format);
        }
    } catch (const std::exception& blad) {
        const auto* mb = dynamic_cast<const EMException*>(&blad);
        FBladOdczytu = mb ? mb->MacMessage() : QString::fromUtf8(blad.what());
        // The lists per kind are rebuilt after a failure too, so they match the formats read so
        // far and hold nothing from an earlier read.
        RozdzielFormatyWgRodzaju();
        return false;
    }
    // This is the count from the database, not the size of Formaty, which is smaller when nameless
    // entries were passed over. SprawdzPrzedZapisem compares it with a fresh read of the same
    // count.
    FLiczbaZapisanych = n;
    FOdczytUdany = true;
    RozdzielFormatyWgRodzaju();
    return true;
}

int TFormatyImportu::WczytajLiczbeFormatow() const
{
    TMConfig konfiguracja;
    FBaza.WczytajKonfiguracjeZZasob(konfiguracja, RodzajZasobu, 0);
    // The count is taken from the first parameter, whatever its name.
    if (konfiguracja.GetParams().GetCount() == 0)
        return 0;
    // A damaged count reads as no formats: refusing it would block every later save and delete for good,
    // since each opening reads the same count, while a save writes a sound count over it.
    return LiczbaCalkowita(konfiguracja.GetParams().GetItem(0)->GetValue()).value_or(0);
}

void TFormatyImportu::ZapiszLiczbeFormatow(int n) const
{
    TMConfig konfiguracja;
    konfiguracja.GetParams().Add(IleFormatow, QString::number(n));
    FBaza.ZapiszKonfiguracjeDoZasob(konfiguracja, RodzajZasobu, 0);
}

// Callers run this inside their transaction and before their first write, so a refusal leaves the
// stored entries untouched. If this object read 4 formats and the database now says 5, the store
// is refused.
void TFormatyImportu::SprawdzPrzedZapisem() const
{
    if (!FOdczytUdany)
        throw EMException(QStringLiteral("Formaty importu nie zostały wczytane w całości, więc nie można ich "
                                         "zapisać. Zamknij okno i otwórz je ponownie."));
    if (WczytajLiczbeFormatow() != FLiczbaZapisanych)
        throw EMException(QStringLiteral("Formaty importu zmieniono na innym stanowisku od otwarcia okna. "
                                         "Zamknij okno i otwórz je ponownie."));
}

// The entry number is the position in the list plus one: Formaty[0] goes to entry 1. NrFormatu is
// not consulted here, so the order of the list decides where a format is stored.
void TFormatyImportu::ZapiszFormaty()
{
    TQORTransakcja transakcja(FBaza);
    SprawdzPrzedZapisem();
    const int n = int(Formaty.size());
    TMConfig konfiguracja;
    for (int k = 1; k <= n; ++k) {
        DoKonfiguracji(Formaty[k - 1], konfiguracja);
        FBaza.ZapiszKonfiguracjeDoZasob(konfiguracja, RodzajZasobu, k);
    }
    ZapiszLiczbeFormatow(n);
    transakcja.Zatwierdz();
    // Set only after the commit, so a failed store leaves the old count for the next comparison.
    FLiczbaZapisanych = n;
}

// Deleting number 2 of 3: pass 1 does nothing, pass 2 deletes entry 2 and takes the format out of
// Formaty, pass 3 copies entry 3 to entry 2, renumbers its format to 2 and deletes entry 3. The
// stored count then becomes 2.
bool TFormatyImportu::UsunFormat(int c)
{
    TQORTransakcja transakcja(FBaza);
    SprawdzPrzedZapisem();
    // Taken before the loop, because Formaty shrinks on the way while the entries behind the
    // deleted one still have to be visited under their old numbers.
    int n = int(Formaty.size());
    bool usuniety = false;
    TMConfig konfiguracja;
    for (int i = 1; i <= n; ++i) {
        // This block stands before the test for c, so moving starts with the entry after the
        // deleted one. Going upwards, entry i - 1 is already free when entry i is moved into it.
        if (usuniety) {
            konfiguracja.GetParams().Clear();
            FBaza.WczytajKonfiguracjeZZasob(konfiguracja, RodzajZasobu, i);
            FBaza.ZapiszKonfiguracjeDoZasob(konfiguracja, RodzajZasobu, i - 1);
            for (FormatImportu& f : Formaty)
                if (f.NrFormatu == i) {
                    f.NrFormatu = i - 1;
                    break;
                }
            UsunWpisFormatu(i);
        }
        if (i == c) {
            UsunWpisFormatu(i);
            const int p = Pozycja(Formaty, c);
            if (p >= 0) {
                usuniety = true;
                Formaty.removeAt(p);
            }
        }
    }
    if (usuniety)
        --n;
    // With no format left the count entry is deleted as well; WczytajLiczbeFormatow reads a
    // missing entry as 0.
    if (n < 1)
        UsunWpisFormatu(0);
    else
        ZapiszLiczbeFormatow(n);
    transakcja.Zatwierdz();
    FLiczbaZapisanych = n;
    RozdzielFormatyWgRodzaju();
    return usuniety;
}

void TFormatyImportu::UsunWpisFormatu(int nr) const
{
    FBaza.ExecSQL(QStringLiteral("delete from Zasob where\r\nTabela = :Tabela and Id = :Id"),
                  {{QStringLiteral("Tabela"), RodzajZasobu}, {QStringLiteral("Id"), nr}});
}

// The lists receive copies, so a later change to Formaty does not show in them until this runs
// again or the same change is made there. A format whose Typ matches none of the three kinds stays
// in Formaty alone and is still stored.
void TFormatyImportu::RozdzielFormatyWgRodzaju()
{
    FormatyTowar.clear();
    FormatyKontr.clear();
    FormatyWykTow.clear();
    for (const FormatImportu& f : Formaty)
        for (int rodzaj = 0; rodzaj < 3; ++rodzaj)
            if (f.Typ == TypRodzaju(rodzaj))
                FormatyRodzaju(rodzaj).append(f);
}

// Any number other than 1 or 2 gives the goods list, whereas TypRodzaju gives an empty text for a
// number outside 0 to 2.
QList<FormatImportu>& TFormatyImportu::FormatyRodzaju(int rodzajImportu)
{
    switch (rodzajImportu) {
    case 1:
        return FormatyKontr;
    case 2:
        return FormatyWykTow;
    default:
        return FormatyTowar;
    }
}

int TFormatyImportu::Pozycja(const QList<FormatImportu>& lista, int nr)
{
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].NrFormatu == nr)
            return i;
    return -1;
}

int TFormatyImportu::PodajDomyslnyFormat(int rodzajImportu) const
{
    // The cast is needed only because FormatyRodzaju is not const; the loop just reads.
    for (const FormatImportu& f : const_cast<TFormatyImportu*>(this)->FormatyRodzaju(rodzajImportu))
        if (f.Domyslny == 1)
            return f.NrFormatu;
    return -1;
}

bool TFormatyImportu::UstawDomyslnyFormat(int rodzajImportu, int nr)
{
    if (nr < 0)
        return false;
    QList<FormatImportu>& lista = FormatyRodzaju(rodzajImportu);
    if (Pozycja(lista, nr) < 0)
        return false;
    const QString typ = TypRodzaju(rodzajImportu);
    // Kept to undo the marks if the store fails, so that Formaty does not show a default that was
    // never saved.
    const QList<FormatImportu> poprzednie = Formaty;
    for (FormatImportu& f : Formaty)
        if (f.Typ == typ)
            f.Domyslny = f.NrFormatu == nr ? 1 : 0;
    try {
        ZapiszFormaty();
    } catch (...) {
        Formaty = poprzednie;
        throw;
    }
    // The kind list holds copies and is changed only after the store succeeded, so on a failure it
    // needs no undoing.
    for (FormatImportu& f : lista)
        f.Domyslny = f.NrFormatu == nr ? 1 : 0;
    return true;
}

// Formaty is filtered by typ, but the kind list is chosen by rodzajImportu. Both arguments have to
// name the same kind for the lists to agree afterwards.
void TFormatyImportu::UsunDomyslnyFormat(int rodzajImportu, const QString& typ)
{
    const QList<FormatImportu> poprzednie = Formaty;
    for (FormatImportu& f : Formaty)
        if (f.Typ == typ)
            f.Domyslny = 0;
    try {
        ZapiszFormaty();
    } catch (...) {
        Formaty = poprzednie;
        throw;
    }
    for (FormatImportu& f : FormatyRodzaju(rodzajImportu))
        f.Domyslny = 0;
}
