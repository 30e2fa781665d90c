/*
 * Keeps the values of one excise item and calls FPowiadomienie after a setter has really changed
 * one; the constructor stores its values without calling it. An empty function is allowed and is
 * skipped.
 */
#include "goods/QORTowAkcyza.h"

#include "goods/DmQORGrupaAkcyzowa.h"
#include "platform/korvel/xfTools.h"

#include <utility>

TQORTowAkcyza::TQORTowAkcyza(int grAkcId, TPowiadomienie powiadomienie)
    : FPowiadomienie(std::move(powiadomienie)), FGrAkcId(grAkcId)
{
}

void TQORTowAkcyza::UstawGrAkcId(int v)
{
    if (v == FGrAkcId)
        return;
    FGrAkcId = v;
    if (FPowiadomienie)
        FPowiadomienie();
}

QString TQORTowAkcyza::PodajKodCN() const
{
    return ZostawTylkoCyfry(FKodCN);
}

void TQORTowAkcyza::UstawKodCN(const QString& v)
{
    const QString kod = ZostawTylkoCyfry(v);
    if (kod == FKodCN)
        return;
    FKodCN = kod;
    if (FPowiadomienie)
        FPowiadomienie();
}

void TQORTowAkcyza::UstawLiczbe(double& pole, double v)
{
    // The raise to the minimum comes before the comparison, so setting 0 over a stored 0.0001 is
    // no change and calls nothing.
    if (v < 0.0001)
        v = 0.0001;
    if (TxfTools::Round(pole - v, 4) == 0)
        return;
    pole = v;
    if (FPowiadomienie)
        FPowiadomienie();
}

void TQORTowAkcyza::UstawIleAkcJM(double v)
{
    UstawLiczbe(FIleAkcJM, v);
}

void TQORTowAkcyza::UstawSklad(double v)
{
    UstawLiczbe(FSklad, v);
}

void TQORTowAkcyza::UstawCenaMax(double v)
{
    UstawLiczbe(FCenaMax, v);
}
