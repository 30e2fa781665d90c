#pragma once

#include <QString>
#include <functional>

// One excise item of a goods item: the excise group, the CN code and the numbers of the duty. Every
// effective change calls the notification, so the record knows its items need writing.
class TQORTowAkcyza
{
public:
    using TPowiadomienie = std::function<void()>;

    TQORTowAkcyza(int grAkcId, TPowiadomienie powiadomienie);

    int GrAkcId() const { return FGrAkcId; }
    void UstawGrAkcId(int v);
    // Digits only.
    QString PodajKodCN() const;
    void UstawKodCN(const QString& v);
    // Never below 0.0001; a change below the fourth decimal is none.
    double IleAkcJM() const { return FIleAkcJM; }
    void UstawIleAkcJM(double v);
    double Sklad() const { return FSklad; }
    void UstawSklad(double v);
    double CenaMax() const { return FCenaMax; }
    void UstawCenaMax(double v);

private:
    void UstawLiczbe(double& pole, double v);

    TPowiadomienie FPowiadomienie;
    int FGrAkcId;
    QString FKodCN;
    double FIleAkcJM = 1;
    double FSklad = 1;
    double FCenaMax = 0.01;
};
