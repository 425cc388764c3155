#include <type_traits>

#include "framework/host_services.h"

// Linux: every service is looked up once through libqevcb's QEVCB_Service; an
// ordinal the host lacks binds to a stub.

namespace qev {
namespace {

template <typename F>
struct Stub;

template <typename R, typename... A>
struct Stub<R(QEV_CALL*)(A...)> {
  static R QEV_CALL Call(A...) {
    if constexpr (!std::is_void_v<R>) return R{};
  }
};

template <typename F>
F Bind(int32_t ordinal) {
  void* service = QEVCB_Service(ordinal);
  return service ? reinterpret_cast<F>(service) : &Stub<F>::Call;
}

}  // namespace

HostServiceTable BindHostServices() {
  HostServiceTable t{};
#define QEV_SERVICE_BIND(ordinal, name, result, parameters) \
  t.name = Bind<name##Service>(name##Ordinal);
  QEV_SERVICE_LIST(QEV_SERVICE_BIND)
#undef QEV_SERVICE_BIND
  return t;
}

}  // namespace qev
