/* Built as C: the records and services must stay readable by a C host. */
#include "contract/registration.h"
#include "contract/services.h"

int qev_contract_is_c(void) {
  return (int)sizeof(RegistrationEntry) + (int)GetProjectDataOrdinal + (int)IntegerValue;
}
