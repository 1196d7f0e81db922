// What a whole file of the writer says of itself, read from its bytes: the
// information and the metadata agree, PDF/A-2b is declared, the colours have
// their profile and the file its identifier.
#include "DokumentPdf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string Prazdny(const PopisDokumentuPdf& popis)
{
    DokumentPdf pdf(595, 842);
    pdf.NovaStrana();
    return pdf.Dokonci(popis);
}

// 17. 12. 2026 16:46:37 UTC
constexpr std::time_t kCas = 1797525997;

TEST(DokumentPdf, InformacieAMetadataSaZhoduju)
{
    const std::string s = Prazdny({"Okružná <Ľ&> \x01", "Ing. Ďurčová", "TALVENIX", kCas});
    // The title in the information as UTF-16BE hex, in the metadata as XML.
    EXPECT_NE(s.find("/Title <FEFF004F006B00720075017E"), std::string::npos) << s.substr(0, 400);
    EXPECT_NE(s.find("/Author <FEFF0049006E0067002E0020010E"), std::string::npos);
    EXPECT_NE(s.find("<rdf:li xml:lang=\"x-default\">Okružná &lt;Ľ&amp;&gt; \xEF\xBF\xBD</rdf:li>"),
              std::string::npos);
    EXPECT_NE(s.find("<dc:creator><rdf:Seq><rdf:li>Ing. Ďurčová</rdf:li>"), std::string::npos);
    EXPECT_NE(s.find("/CreationDate (D:20261217164637+00'00')"), std::string::npos);
    EXPECT_NE(s.find("/ModDate (D:20261217164637+00'00')"), std::string::npos);
    for (const char* datum : {"CreateDate", "ModifyDate", "MetadataDate"})
        EXPECT_NE(
            s.find(std::string("<xmp:") + datum + ">2026-12-17T16:46:37+00:00</xmp:" + datum + ">"),
            std::string::npos)
            << datum;
    EXPECT_NE(s.find("<xmp:CreatorTool>TALVENIX</xmp:CreatorTool>"), std::string::npos);
    EXPECT_NE(s.find("<pdf:Producer>TALVENIX</pdf:Producer>"), std::string::npos);
    EXPECT_NE(s.find("<pdfaid:part>2</pdfaid:part>"), std::string::npos);
    EXPECT_NE(s.find("<pdfaid:conformance>B</pdfaid:conformance>"), std::string::npos);
    // The metadata stream is not packed, so that a reader finds it as it is.
    const std::size_t meta = s.find("/Subtype /XML");
    ASSERT_NE(meta, std::string::npos);
    EXPECT_EQ(s.substr(meta, s.find("stream", meta) - meta).find("/Filter"), std::string::npos);
}

TEST(DokumentPdf, BezAutoraBezTvorcuVMetadatach)
{
    const std::string s = Prazdny({"Protokol", "", "TALVENIX", kCas});
    EXPECT_EQ(s.find("/Author"), std::string::npos);
    EXPECT_EQ(s.find("dc:creator"), std::string::npos);
}

TEST(DokumentPdf, ProfilFariebAIdentifikator)
{
    const std::string a = Prazdny({"A", "", "TALVENIX", kCas});
    EXPECT_NE(a.find("/OutputIntents ["), std::string::npos);
    EXPECT_NE(a.find("/S /GTS_PDFA1"), std::string::npos);
    EXPECT_NE(a.find("/DestOutputProfile "), std::string::npos);
    EXPECT_NE(a.find("/N 3"), std::string::npos);
    const std::size_t id = a.find("/ID [<");
    ASSERT_NE(id, std::string::npos);
    const std::string prve = a.substr(id + 6, 32);
    EXPECT_EQ(prve.find_first_not_of("0123456789ABCDEF"), std::string::npos) << prve;
    // Another file, another identifier.
    const std::string b = Prazdny({"B", "", "TALVENIX", kCas});
    EXPECT_NE(b.substr(b.find("/ID [<") + 6, 32), prve);
}

// A number a page cannot hold is the writer's error, never a silent 0.
TEST(DokumentPdf, NekonecneCisloNaStraneJeChyba)
{
    for (const double zle : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), 1e15}) {
        DokumentPdf pdf(595, 842);
        Plocha& p = pdf.NovaStrana();
        EXPECT_THROW(p.Ciara(0, 0, zle, 10), ChybaDokumentuPdf) << zle;
    }
}

} // namespace
