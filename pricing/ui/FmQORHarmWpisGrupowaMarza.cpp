/*
 * Builds the choice page and five value pages for setting planned sale prices, and opens them for
 * a set of goods. Each editor is tied either to a percentage modifier or to a price field inside
 * Ceny, so what is typed lands there and the base class applies it on OK. Two settings read from
 * Ceny during construction shape the captions: whether margins are separate for each price level,
 * and whether prices are gross.
 */
#include "pricing/ui/FmQORHarmWpisGrupowaMarza.h"

#include "framework/ui/MEditor.h"
#include "pricing/DmQORHarmWpis.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

using namespace Qt::StringLiterals;

TFmQORHarmWpisGrupowaMarza::TFmQORHarmWpisGrupowaMarza(QWidget* owner, TDmQORHarmWpis* wpisZakupu,
                                                       const TMacSetOfIntegers& towary, TDmQORHarmWpis& wpis)
    : TFmQORHarmWpisGrupoweCeny(owner, towary, wpis, wpisZakupu, false, u"QorWyDok_FQorHWMa"_s)
{
    using S = TQORGrupoweCenyHZC;
    setObjectName(u"FmQORHarmWpisGrupowaMarza"_s);
    setWindowTitle(T(u"Caption"_s, u"Ustalanie cen sprzedaży dla harmonogramu"_s));
    LblTowary->setText(T(u"LblTowarCaption"_s, u"Nowe ceny dla towaru:"_s));
    // Read once, so the captions of the choice button and of the wholesale and night editors agree
    // with each other for the life of the dialog.
    const bool osobne = Ceny.OsobneMarze;
    auto* rbMarza =
        osobne
            ? DodajWybor("RbMarza", "RbMarzaCaption",
                         u"wg odpowiedniej marży (detalicznej, hurtowej, nocnej) od cen zakupu"_s)
            : DodajWybor("RbMarza", "RbMarzaCaption_00001",
                         u"wg marży od cen zakupu, oraz rabatu hurtowego i narzutu nocnego od ceny det."_s);
    auto* rbRabat =
        DodajWybor("RbRabat", "RbRabatCaption", u"wg rabatu od cen aktualnych, we wszystkich 4 poziomach"_s);
    auto* rbNarzut = DodajWybor("RbNarzut", "RbNarzutCaption",
                                u"wg narzutu do cen aktualnych, we wszystkich 4 poziomach"_s);
    auto* rbProc = DodajWybor("RbCenyProc", "RbCenyPrCaption",
                              u"procentowe zmniejszenie/zwiększenie cen od aktualnych"_s);
    auto* rbCeny =
        DodajWybor("RbCeny", "RbCenyCaption", u"jednakowe ceny dla wszystkich zaznaczonych towarów"_s);
    // Wraps a modifier that is a fixed member of Ceny. The inner function keeps a reference to
    // that member, not a copy, so edits reach Ceny, and it stays valid as long as the dialog does.
    auto modyfikator = [](TQORModyfikatorBase& m) { return [&m] { return &m; }; };

    QWidget* marza = DodajStrone(S::sMarza, rbMarza, "TsMarza");
    DodajEdytor(marza, 0, "LblMarza", "LblMarzaCaption", u"Marża:"_s, "MEdMarza",
                {nullptr, modyfikator(Ceny.Marza)});
    // The wholesale and night modifiers are asked of Ceny at each use instead of being bound now,
    // so the editor follows whichever object Ceny returns at that moment.
    DodajEdytor(marza, 1, "LblHurtRabat", osobne ? "LblHurtRCaption_00001" : "LblHurtRCaption_00002",
                osobne ? u"Marża hurtowa:"_s : u"Rabat hurtowy:"_s, "MEdHurtRabat",
                {nullptr, [this] { return &Ceny.ModyfikatorHurtowy(); }});
    // Only this last editor of the page carries the Enter flag; Enter in the two above it is left
    // to the base handling and does not press OK.
    DodajEdytor(marza, 2, "LblNocNarzut", osobne ? "LblNocNaCaption_00001" : "LblNocNaCaption_00002",
                osobne ? u"Marża nocna:"_s : u"Narzut nocny:"_s, "MEdNocNarzut",
                {nullptr, [this] { return &Ceny.ModyfikatorNocny(); }, nullptr, true});
    QWidget* rabat = DodajStrone(S::sRabat, rbRabat, "TsRabat");
    DodajEdytor(rabat, 0, "LblRabat", "LblRabatCaption",
                u"Rabat we wszystkich 4 poziomach od cen aktualnych:"_s, "MEdRabat",
                {nullptr, modyfikator(Ceny.Rabat), nullptr, true});
    QWidget* narzut = DodajStrone(S::sNarzut, rbNarzut, "TsNarzut");
    DodajEdytor(narzut, 0, "LblNarzut", "LblNarzuCaption",
                u"Narzut we wszystkkich 4 poziomach do cen aktualnych:"_s, "MEdNarzut",
                {nullptr, modyfikator(Ceny.Narzut), nullptr, true});
    QWidget* proc = DodajStrone(S::sCenyProc, rbProc, "TsCenyProc");
    // The object name "MEdCenyProc" is tested in AkceptujKontrolke of the base class, which then
    // reads the text through UstawProcentZTekstu. Renaming the editor would silently turn that
    // off.
    DodajEdytor(proc, 0, "LblCenyProc", "LblCenyPCaption",
                u"Procentowe zmniejszenie/zwiększenie cen od aktualnych:"_s, "MEdCenyProc",
                {nullptr, [this] { return &Ceny.ModyfikatorProcentu(); }, nullptr, true});
    QWidget* ceny = DodajStrone(S::sCeny, rbCeny, "TsCeny");
    auto* lblCeny =
        new QLabel(T(u"LblCenyCaption"_s, u"Jednakowe ceny dla wszystkich zaznaczonych towarów:"_s), ceny);
    lblCeny->setObjectName(u"LblCeny"_s);
    static_cast<QGridLayout*>(ceny->layout())->addWidget(lblCeny, 0, 0, 1, 3);
    const QString netBrt = Ceny.CenyBrutto ? T(u"LblNetBruCaptionBrutto"_s, u"BRUTTO"_s)
                                           : T(u"LblNetBruCaptionNetto"_s, u"NETTO"_s);
    // One row of the equal prices page: label name, caption key, default caption, editor name,
    // name of the net or gross label, and the field in Ceny that receives the price.
    struct TCena {
        const char* lbl;
        const char* id;
        const char16_t* tekst;
        const char* ed;
        const char* brutto;
        Currency* cena;
    };
    const TCena cenyPola[] = {
        {"LblCenaDet", "LblCenaDCaption", u"Cena de&taliczna:", "MEdCenaDet", "LblDetBrutto", &Ceny.CenaDet},
        {"LblCenaHurt", "LblCenaHCaption", u"Cena hurtowa:", "MEdCenaHurt", "LblHurtBrutto", &Ceny.CenaHurt},
        {"LblCenaDod", "LblCenaDCaption_00001", u"Cena dodatkowa:", "MEdCenaDod", "LblDodBrutto",
         &Ceny.CenaDod},
        {"LblCenaNoc", "LblCenaNCaption", u"Cena nocna:", "MEdCenaNoc", "LblNocBrutto", &Ceny.CenaNoc}};
    // Row 0 holds the heading, so the four prices take rows 1 to 4. The counter goes up only when
    // the net or gross label is added, which keeps that label in the row of its editor.
    int w = 1;
    for (const TCena& c : cenyPola) {
        // The comparison of addresses gives the Enter flag to the night price alone. It is the
        // last row of the table; a price added after it would need the flag instead.
        DodajEdytor(ceny, w, c.lbl, c.id, QString::fromUtf16(c.tekst), c.ed,
                    {nullptr, {}, c.cena, c.cena == &Ceny.CenaNoc});
        auto* b = new QLabel(netBrt, ceny);
        b->setObjectName(QString::fromLatin1(c.brutto));
        static_cast<QGridLayout*>(ceny->layout())->addWidget(b, w++, 2);
    }
    PokazStrone(TsWybor);
    resize(std::max(520, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

bool UstalCenySprzedazyHarmonogramu(TDmQORHarmWpis& wpis, const TMacSetOfIntegers& towary,
                                    TDmQORHarmWpis* wpisZakupu)
{
    if (towary.GetIsEmpty())
        return false;
    // Only the local pointer is cleared, so the dialog is built without a purchase entry while the
    // caller's own pointer is untouched.
    if (wpisZakupu != nullptr && wpisZakupu->CzyNowy())
        wpisZakupu = nullptr;
    TFmQORHarmWpisGrupowaMarza okno(nullptr, wpisZakupu, towary, wpis);
    return okno.Pokaz(u"Okna\\GrupowaMarzaHZC"_s);
}
