#include <atomic>
#include <cstdio>
#include <string>
#include <type_traits>

#include "framework/host_services.h"

// Linux: every service is looked up once through libqevcb's QEVCB_Service; an
// ordinal the host lacks binds to a stub.

namespace qev {
namespace {

const char* ServiceName(int32_t ordinal) {
#define QEV_SERVICE_NAME(number, name, result, parameters) \
  if (ordinal == number) return #name;
  QEV_SERVICE_LIST(QEV_SERVICE_NAME)
#undef QEV_SERVICE_NAME
  return "?";
}

template <int32_t Ordinal, typename F>
struct Stub;

// The alert of the latest binding, when its host offers one.
std::atomic<ShowAlertService> boundAlert{nullptr};

// The first call of a service the host lacks is said, once, in an alert
// (which a host keeps in its trace): the plug-in goes on without it, and a
// user who sees a result missing knows why.
template <int32_t Ordinal, typename R, typename... A>
struct Stub<Ordinal, R(QEV_CALL*)(int32_t, A...)> {
  static R QEV_CALL Call(int32_t host, A...) {
    static std::atomic<bool> said{false};
    if (!said.exchange(true)) SayMissing(host);
    if constexpr (!std::is_void_v<R>) return R{};
  }

  static void SayMissing(int32_t host) {
    const std::string message = MissingServiceMessage(ServiceName(Ordinal), Ordinal);
    if (const ShowAlertService alert = boundAlert.load())
      alert(host, message.c_str());
    else
      std::fprintf(stderr, "%s\n", message.c_str());
  }
};

template <int32_t Ordinal, typename F>
F Bind(ServiceLookup lookup) {
  void* service = lookup(Ordinal);
  return service ? reinterpret_cast<F>(service) : &Stub<Ordinal, F>::Call;
}

}  // namespace

std::string MissingServiceMessage(const char* name, int32_t ordinal) {
  return "The host does not offer the service " + std::string(name) + " (" +
         std::to_string(ordinal) + "): what needs it is left undone.";
}

HostServiceTable BindHostServices() {
  return BindHostServicesThrough(&QEVCB_Service);
}

HostServiceTable BindHostServicesThrough(ServiceLookup lookup) {
  HostServiceTable t{};
#define QEV_SERVICE_BIND(ordinal, name, result, parameters) \
  t.name = Bind<name##Ordinal, name##Service>(lookup);
  QEV_SERVICE_LIST(QEV_SERVICE_BIND)
#undef QEV_SERVICE_BIND
  const bool alerts = t.ShowAlert != &Stub<ShowAlertOrdinal, ShowAlertService>::Call;
  boundAlert.store(alerts ? t.ShowAlert : nullptr);
  return t;
}

}  // namespace qev
