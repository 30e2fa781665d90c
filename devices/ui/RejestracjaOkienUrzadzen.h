#pragma once

// The windows of the devices and of the records they edit beside them (payment forms of the till,
// warehouses, weighed-barcode formats) and the checkout scale lent to the goods-code entry. The program's
// start-up calls it once.
void ZarejestrujOknaUrzadzen();
