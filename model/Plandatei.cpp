#include "model/Plandatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <new>
#include <string>
#include <system_error>

#include "platform/core/CArchive.h"

namespace korvintal {

namespace {

// Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) about chains of string operator+.
std::string Name(const std::filesystem::path& pfad) {
    std::string name = "„";
    name += pfad.string();
    name += "“";
    return name;
}

[[noreturn]] void Unlesbar(const std::filesystem::path& pfad) {
    throw Plandateifehler("Die Datei " + Name(pfad) + " kann nicht gelesen werden.");
}

[[noreturn]] void Ungueltig(const std::filesystem::path& pfad) {
    throw Plandateifehler("Die Datei " + Name(pfad) +
                          " ist keine gültige Plandatei oder beschädigt und wurde nicht geöffnet.");
}

[[noreturn]] void NichtGespeichert(const std::filesystem::path& pfad) {
    throw Plandateifehler("Der Plan konnte nicht in der Datei " + Name(pfad) +
                          " gespeichert werden. Die Datei ist unverändert.");
}

std::vector<std::uint8_t> LiesDatei(const std::filesystem::path& pfad) {
    // Only a regular file is a plan: a folder, a device or a pipe never ends or never was one.
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) Unlesbar(pfad);
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) Unlesbar(pfad);
    std::vector<std::uint8_t> daten;
    char puffer[1 << 16];
    try {
        // Read in pieces rather than trusting the size the file system reports beforehand.
        while (datei.read(puffer, sizeof puffer) || datei.gcount() > 0) {
            daten.insert(daten.end(), puffer, puffer + datei.gcount());
        }
    } catch (const std::bad_alloc&) {
        Unlesbar(pfad);
    }
    if (datei.bad()) Unlesbar(pfad);
    return daten;
}

// A file descriptor that is closed when it goes out of scope, unless it was closed on purpose.
class Dateideskriptor {
public:
    explicit Dateideskriptor(int fd) : fd_(fd) {}
    ~Dateideskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;

    int fd() const { return fd_; }

    bool Schliesse() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool SchreibeAlles(int fd, const std::vector<std::uint8_t>& daten) {
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside ziel that nobody else has open: created exclusively under a name of its own,
// never following a link planted under that name.
int ErzeugeTemporaere(const std::filesystem::path& ziel, std::filesystem::path& temporaer) {
    static unsigned zaehler = 0;
    for (int versuch = 0; versuch < 100; ++versuch) {
        std::string name = ".";
        name += ziel.filename().string();
        name += '.';
        name += std::to_string(::getpid());
        name += '-';
        name += std::to_string(++zaehler);
        name += ".tmp";
        temporaer = ziel;
        temporaer.replace_filename(name);
        const int fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The directory entry of the rename is made durable too; failing that is no reason to call the
// save failed, the file itself is already safely written.
void SichereVerzeichnis(const std::filesystem::path& ziel) {
    const std::filesystem::path verzeichnis = ziel.has_parent_path() ? ziel.parent_path() : ".";
    const int fd = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::unique_ptr<Plandaten> LadePlanAusDaten(std::vector<std::uint8_t> daten) {
    // Whatever ends the reading (the data running out, a text that is no text, an id twice in a
    // list, a link to no set, an impossible size, memory running out) means the bytes are no plan;
    // the half-read plan goes with the exception.
    try {
        auto plan = std::make_unique<Plandaten>();
        CArchive ar(std::move(daten));
        plan->Serialize(ar);
        return plan;
    } catch (...) {
        return nullptr;
    }
}

std::vector<std::uint8_t> SpeicherePlanInDaten(Plandaten& plan) {
    CArchive ar;
    plan.Serialize(ar);
    return ar.Daten();
}

std::unique_ptr<Plandaten> LadePlan(const std::filesystem::path& pfad) {
    std::vector<std::uint8_t> daten = LiesDatei(pfad);
    std::unique_ptr<Plandaten> plan = LadePlanAusDaten(std::move(daten));
    if (!plan) Ungueltig(pfad);
    return plan;
}

void SpeicherePlan(Plandaten& plan, const std::filesystem::path& pfad) {
    std::vector<std::uint8_t> daten;
    try {
        daten = SpeicherePlanInDaten(plan);
    } catch (const std::bad_alloc&) {
        NichtGespeichert(pfad);
    }
    // A link is followed, so that the file it names is replaced and the link stays.
    std::error_code fehler;
    std::filesystem::path ziel = pfad;
    if (std::filesystem::is_symlink(pfad, fehler)) {
        ziel = std::filesystem::weakly_canonical(pfad, fehler);
        if (fehler) NichtGespeichert(pfad);
    }

    std::filesystem::path temporaer;
    Dateideskriptor datei(ErzeugeTemporaere(ziel, temporaer));
    if (datei.fd() < 0) NichtGespeichert(pfad);
    struct stat alt {};
    bool ok = true;
    if (::stat(ziel.c_str(), &alt) == 0) {
        ok = ::fchmod(datei.fd(), alt.st_mode & 07777) == 0;  // a replaced file keeps its permissions
    }
    ok = ok && SchreibeAlles(datei.fd(), daten) && ::fsync(datei.fd()) == 0;
    ok = datei.Schliesse() && ok;
    ok = ok && ::rename(temporaer.c_str(), ziel.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaer.c_str());
        NichtGespeichert(pfad);
    }
    SichereVerzeichnis(ziel);
    plan.Zustand().SetzeGeaendert(false);
}

}  // namespace korvintal
