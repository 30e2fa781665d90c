#pragma once

// What building a goods code from a category's format reads of the goods item; the goods record gives it.
class TDaneTowaruKodu
{
public:
    virtual ~TDaneTowaruKodu() = default;
    // -1 without a producer.
    virtual int PodajProducenta() = 0;
    // -1 without an article.
    virtual int PodajArtId() = 0;
    // 0 when the goods item holds no value of the parameter.
    virtual int PodajWartoscParametru(int parId) = 0;
};
