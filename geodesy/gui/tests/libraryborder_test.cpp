// The hosts reach the parameter editors through their interfaces only: the
// library must not need the editors' library. Its dynamic section is read
// here directly, so that no outside tool is needed.

#include <QFile>

#include <gtest/gtest.h>

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

template <typename T> bool readAt(const QByteArray &image, quint64 offset, T &value)
{
    if (offset > static_cast<quint64>(image.size()) || sizeof(T) > image.size() - offset)
        return false;
    std::memcpy(&value, image.constData() + offset, sizeof(T));
    return true;
}

// The DT_NEEDED names of a 64-bit ELF shared library; false when the file
// cannot be read as one.
bool neededLibraries(const QString &path, std::vector<std::string> &needed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray image = file.readAll();
    Elf64_Ehdr header;
    if (!readAt(image, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64)
        return false;
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        if (!readAt(image, header.e_shoff + quint64(i) * header.e_shentsize, section))
            return false;
        if (section.sh_type != SHT_DYNAMIC)
            continue;
        Elf64_Shdr strings;
        if (!readAt(image, header.e_shoff + quint64(section.sh_link) * header.e_shentsize, strings))
            return false;
        for (quint64 at = 0; at + sizeof(Elf64_Dyn) <= section.sh_size; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            if (!readAt(image, section.sh_offset + at, entry))
                return false;
            if (entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag != DT_NEEDED)
                continue;
            const quint64 name = strings.sh_offset + entry.d_un.d_val;
            if (name >= static_cast<quint64>(image.size()))
                return false;
            needed.emplace_back(image.constData() + name,
                                qstrnlen(image.constData() + name, image.size() - name));
        }
        return true;
    }
    return false;
}

TEST(LibraryBorder, GuiLibraryNeedsNotTheEditorLibrary)
{
    std::vector<std::string> needed;
    ASSERT_TRUE(neededLibraries(QString::fromLatin1(GUI_LIBRARY_FILE), needed)) << GUI_LIBRARY_FILE;
    // The reading works: the model's library is among the names.
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libzorvgeodesy.so"), needed.end());
    for (const std::string &name : needed)
        EXPECT_EQ(name.find("zorvgeodesy-ui-plugin"), std::string::npos) << name;
}

} // namespace
