/*
 * Holds the one shared set of services for the goods card, filled at first use with defaults that
 * open nothing. A subsystem replaces a member through the reference from Biezace, and Przywroc
 * undoes all such replacements.
 */
#include "goods/ui/OknaKartyTowaru.h"

namespace
{

class TDialogiTowarowBrak : public TDialogiTowarow
{
public:
    bool WybierzKomplet(TDmQORWDWykazy*, const QString&, QString&) override { return false; }
    void EdytujKodySubsysTowaru(TDmQORTowar&) override {}
    bool EdytujStratyTowaru(TDmQORTowar&, bool) override { return false; }
    void PokazOpisGrupGTU() override {}
    bool EdytujZestawGastro(TDmQORTowar&, bool) override { return false; }
    int PobierzWzorceTowaru(TDmQORWDWykazy*, int, int& wzorzecId) override
    {
        // Set even though the count is 0, so an id the caller held before is not taken for a
        // template to open.
        wzorzecId = -1;
        return 0;
    }
    void EdytujWzorzecReceptury(TDmQORWDWykazy*, int, int) override {}
};

class TOknaPomocniczeTowaruBrak : public TOknaPomocniczeTowaru
{
public:
    void PokazHistorieDostaw(TDmQORTowar&, bool) override {}
    bool PokazZdjecie(TDmQORWDWykazy*, int, QString&, bool) override { return false; }
    bool WprowadzKodTowaru(QString&) override { return false; }
    void PokazHarmonogramZmianCen(TDmQORWDWykazy*, int) override {}
};

class TRegulyLojalnoscioweBrak : public TRegulyLojalnosciowe
{
public:
    bool CzyRegulyDlaAsortymentow(TDmQORWDWykazy*, const TMacSetOfIntegers&, bool) override { return false; }
    bool CzyPunktyOnline(TDmQORWDWykazy*) override { return false; }
    QStringList PodajRegulyZTowarem(TDmQORWDWykazy*, int, bool) override { return {}; }
};

TOknaKartyTowaru Domyslne()
{
    // The two function members stay empty, so callers must test them first: calling an empty
    // std::function throws.
    TOknaKartyTowaru u;
    u.Dialogi = std::make_shared<TDialogiTowarowBrak>();
    u.OknaPomocnicze = std::make_shared<TOknaPomocniczeTowaruBrak>();
    u.Reguly = std::make_shared<TRegulyLojalnoscioweBrak>();
    return u;
}

} // namespace

TOknaKartyTowaru& TOknaKartyTowaru::Biezace()
{
    static TOknaKartyTowaru uslugi = Domyslne();
    return uslugi;
}

void TOknaKartyTowaru::Przywroc()
{
    // Assigns into the same object, so references from Biezace stay valid while installed services
    // and both callbacks are dropped.
    Biezace() = Domyslne();
}
