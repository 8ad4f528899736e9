/*
 * Stores clipboard data by format and gives readers copies of it. SetData fills the list, GetData
 * and GetDataHere look an entry up through Find and duplicate its medium with CopyStgMedium, and
 * EnumFormatEtc hands out a snapshot of the formats. The list owns its media: an entry's medium is
 * released when it is replaced or when the source is destroyed.
 */
#include "ui/inmeeting/im/richedit/ole_data_source.h"

#include <algorithm>

#include "util/log.h"

namespace {

// The values are bit flags, and a stored medium has to name exactly one of them. A mask such as
// TYMED_HGLOBAL with TYMED_ISTREAM, 1 | 4 = 5, matches no case and is refused, as is zero.
bool IsSingleTymed(DWORD tymed) {
  switch (tymed) {
    case TYMED_HGLOBAL:
    case TYMED_FILE:
    case TYMED_ISTREAM:
    case TYMED_ISTORAGE:
    case TYMED_GDI:
    case TYMED_MFPICT:
    case TYMED_ENHMF:
      return true;
    default:
      return false;
  }
}

}  // namespace

HRESULT CopyStgMedium(STGMEDIUM* destination, const STGMEDIUM& source, CLIPFORMAT format) {
  if (!IsSingleTymed(source.tymed)) return DV_E_TYMED;
  // Built in a local, so that the destination is untouched if a step fails.
  STGMEDIUM copy{};
  switch (source.tymed) {
    case TYMED_ISTREAM: {
      if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &copy.pstm))) return E_OUTOFMEMORY;
      ULARGE_INTEGER all{};
      // An upper bound: CopyTo stops earlier, at the end of the source. The source is rewound
      // first, because an earlier copy leaves its position at the end.
      all.QuadPart = 0x7FFFFFFF;
      if (FAILED(source.pstm->Seek({}, STREAM_SEEK_SET, nullptr)) ||
          FAILED(source.pstm->CopyTo(copy.pstm, all, nullptr, nullptr))) {
        copy.pstm->Release();
        return E_FAIL;
      }
      // The copy was written up to its end, so it is rewound for the reader.
      copy.pstm->Seek({}, STREAM_SEEK_SET, nullptr);
      break;
    }
    case TYMED_ISTORAGE:
      if (FAILED(StgCreateDocfile(
              nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_DELETEONRELEASE,
              0, &copy.pstg)))
        return E_OUTOFMEMORY;
      if (FAILED(source.pstg->CopyTo(0, nullptr, nullptr, copy.pstg))) {
        copy.pstg->Release();
        return E_FAIL;
      }
      break;
    default:
      copy.hGlobal = static_cast<HGLOBAL>(OleDuplicateData(source.hGlobal, format, 0));
      if (!copy.hGlobal) return E_OUTOFMEMORY;
      break;
  }
  copy.tymed = source.tymed;
  copy.pUnkForRelease = source.pUnkForRelease;
  if (copy.pUnkForRelease) copy.pUnkForRelease->AddRef();
  *destination = copy;
  return S_OK;
}

CZROleDataSource::~CZROleDataSource() {
  for (Entry& entry : entries_) ReleaseStgMedium(&entry.medium);
}

CZROleDataSource::Entry* CZROleDataSource::Find(const FORMATETC& format, HRESULT* tymed_result) {
  const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    // The clipboard format alone decides, so there is at most one entry for each. The medium type
    // is left for the callers to compare. The pointer returned holds until the list next grows.
    return entry.format.cfFormat == format.cfFormat;
  });
  if (entry == entries_.end()) {
    *tymed_result = DV_E_FORMATETC;
    return nullptr;
  }
  *tymed_result = S_OK;
  return &*entry;
}

HRESULT CZROleDataSource::GetData(FORMATETC* format, STGMEDIUM* medium) {
  if (!format || !medium) return E_FAIL;
  HRESULT result = S_OK;
  const Entry* entry = Find(*format, &result);
  if (!entry) return result;
  // The reader may accept several media: a request of 5 meets an entry stored as TYMED_HGLOBAL, 1,
  // because they share a bit.
  if (!(format->tymed & entry->format.tymed)) return DV_E_LINDEX;
  return CopyStgMedium(medium, entry->medium, entry->format.cfFormat);
}

HRESULT CZROleDataSource::GetDataHere(FORMATETC* format, STGMEDIUM* medium) {
  if (!format || !medium) return E_FAIL;
  format->tymed = medium->tymed;
  HRESULT result = S_OK;
  const Entry* entry = Find(*format, &result);
  if (!entry) return result;
  if (!(format->tymed & entry->format.tymed)) return DV_E_LINDEX;
  STGMEDIUM copy{};
  result = CopyStgMedium(&copy, entry->medium, entry->format.cfFormat);
  if (FAILED(result)) {
    ORVANE_LOG(Failure) << "GetData ERROR : HRESULT" << static_cast<long>(result);
    return result;
  }
  // Released after the copy has succeeded, so that a failure leaves the caller's medium as it was.
  ReleaseStgMedium(medium);
  *medium = copy;
  return S_OK;
}

HRESULT CZROleDataSource::QueryGetData(FORMATETC* format) {
  if (!format) return E_FAIL;
  HRESULT result = S_OK;
  const Entry* entry = Find(*format, &result);
  if (!entry) return result;
  return entry->format.tymed == format->tymed ? S_OK : DV_E_TYMED;
}

HRESULT CZROleDataSource::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) {
  if (!format || !medium) return E_POINTER;
  // With `release` set, the entry takes over the caller's medium as it stands, and the caller must
  // not free it. Otherwise the copy below replaces it.
  Entry entry{*format, *medium, release};
  if (!release) {
    const HRESULT copied = CopyStgMedium(&entry.medium, *medium, format->cfFormat);
    if (FAILED(copied)) return copied;
  }
  HRESULT ignored = S_OK;
  // Reached once the new medium is ready, so a failed copy keeps the old entry. The old medium is
  // released before it is overwritten, since an Entry does not free its own.
  if (Entry* old = Find(*format, &ignored)) {
    ReleaseStgMedium(&old->medium);
    *old = entry;
  } else {
    entries_.push_back(entry);
  }
  return S_OK;
}

HRESULT CZROleDataSource::EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (direction != DATADIR_GET) return E_NOTIMPL;
  std::vector<FORMATETC> formats;
  for (const Entry& entry : entries_) formats.push_back(entry.format);
  ATL::CComPtr<CEnumFORMATETC> enumerator = ATL::MakeObject<CEnumFORMATETC>(std::move(formats));
  if (!enumerator) return E_FAIL;
  *out = enumerator.Detach();
  return S_OK;
}

HRESULT CEnumFORMATETC::Next(ULONG count, FORMATETC* formats, ULONG* fetched) {
  if (fetched) *fetched = 0;
  if (!formats) return E_INVALIDARG;
  // Without `fetched` the caller could not learn how many were copied, so it may be null for a
  // count of one alone. With 3 formats and the index at 2, a request for 5 copies one and returns
  // S_FALSE.
  if (count == 0 || index_ >= formats_.size() || (!fetched && count != 1)) return S_FALSE;
  ULONG copied = 0;
  for (; copied < count && index_ < formats_.size(); ++copied) formats[copied] = formats_[index_++];
  if (fetched) *fetched = copied;
  return copied == count ? S_OK : S_FALSE;
}

HRESULT CEnumFORMATETC::Skip(ULONG count) {
  // The index never passes the size, so the subtraction cannot wrap. If too few are left the index
  // stays put: with 3 formats and the index at 1, skipping 3 returns S_FALSE.
  if (formats_.size() - index_ < count) return S_FALSE;
  index_ += count;
  return S_OK;
}
