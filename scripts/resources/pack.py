"""Makes the resource files that lie beside the program.

  Orvane.tpc                               what stands behind each scheme of a resource path
  resources/orvane.res                     the theme
  resource/Default/Xtml.rdb                the skins
  resource/Default/Res.rdb                 the pictures
  resource/I18N/config*.xml                one for each language, naming its bundle
  resource/I18N/<locale>/StringBundle.xml  the texts of that language

A module that ships beside the program, such as the demo's back end, has its own skins, texts and
pictures in one pack (--module): the skins by their file names, i18n/<language code>.xml with the
texts of each language, and the pictures by their paths. Basalt's AddModulePack adds them to the
program's.

A file is written only when its contents change. The pack format is described in
platform/basalt/src/resource_pack.h.
"""

import argparse
import os
import struct
import sys
from collections import namedtuple
from pathlib import Path
from xml.etree import ElementTree

PLATFORM_FILE = r"""<?xml version="1.0" encoding="utf-8"?>
<Platform>
  <Mount scheme="platform" folder="resource"/>
  <Mount scheme="platformxtml" pack="resource\Default\Xtml.rdb"/>
  <Mount scheme="platformxtml" pack="resources\orvane.res"/>
  <Mount scheme="platformres" pack="resource\Default\Res.rdb"/>
  <Mount scheme="platformsystheme" pack="resource\Default\Res.rdb"/>
  <Mount scheme="res" pack="resource\Default\Res.rdb"/>
</Platform>
"""

# `attribute` holds the language's text in a <String> of resources/strings/*.xml.
Language = namedtuple("Language", "attribute code locale config")
ENGLISH = Language("en", "en-us", 1033, "config_en.xml")
LANGUAGES = [
    ENGLISH,
    Language("zh-cn", "zh-cn", 2052, "config.xml"),
    Language("zh-tc", "zh-tc", 1028, "config_tc.xml"),
    Language("ja", "ja", 1041, "config_ja.xml"),
    Language("ko", "ko", 1042, "config_ko.xml"),
    Language("ms", "ms", 1086, "config_ms.xml"),
]

PACK_HEADER = struct.Struct("<4sI")
PACK_ENTRY = struct.Struct("<4I")


class SourceError(Exception):
    """A mistake in the files under resources/."""


def write_if_changed(path, contents):
    if path.exists() and path.read_bytes() == contents:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    # A running client has the old file mapped, so it is replaced and never written in place.
    draft = path.with_name(path.name + ".draft")
    draft.write_bytes(contents)
    draft.replace(path)


def parse_xml(path):
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise SourceError(f"{path}: {error}") from None


def serialize_xml(root):
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n"


def named_contents(named_files):
    """The contents of (name, path) pairs by their names as packs spell them."""
    files = {}
    for name, path in named_files:
        key = name.lower()
        if key in files:
            raise SourceError(f"{path} and {files[key]} have the same resource name")
        files[key] = path
    return {name: Path(path).read_bytes() for name, path in files.items()}


def build_pack(entries):
    """The pack of names, in lower case, and their contents."""
    ordered = sorted((name.encode(), data) for name, data in entries.items())
    names = [name for name, _ in ordered]
    contents = [data for _, data in ordered]
    name_offset = PACK_HEADER.size + PACK_ENTRY.size * len(names)
    contents_offset = name_offset + sum(map(len, names))
    table = [PACK_HEADER.pack(b"ZRDB", len(names))]
    for name, data in zip(names, contents):
        table.append(PACK_ENTRY.pack(name_offset, len(name), contents_offset, len(data)))
        name_offset += len(name)
        contents_offset += len(data)
    return b"".join(table + names + contents)


def pack_skins(paths, target):
    """Skins are known by their file names alone, whichever folder they are in."""
    for path in paths:
        parse_xml(path)
    write_if_changed(target, build_pack(named_contents((path.name, path) for path in paths)))


def picture_files(folder):
    """The (name, path) pairs of the finished pictures, and when the folder last changed."""
    pictures = []
    changed = 0
    for directory, _, names in os.walk(folder):
        prefix = Path(directory).relative_to(folder).parts
        changed = max(changed, os.stat(directory).st_mtime_ns)
        for name in names:
            path = os.path.join(directory, name)
            changed = max(changed, os.stat(path).st_mtime_ns)
            if not name.startswith("."):
                pictures.append(("/".join(prefix + (name,)), path))
    return pictures, changed


def pack_pictures(folder, target):
    """Reads the pictures only when something in their folder is newer than the pack."""
    pictures, changed = picture_files(folder)
    if not target.exists() or target.stat().st_mtime_ns <= changed:
        write_if_changed(target, build_pack(named_contents(pictures)))
        target.touch()


def read_strings(paths):
    """Maps each id to its texts by language attribute."""
    known_attributes = {language.attribute for language in LANGUAGES}
    strings = {}
    origins = {}
    for path in paths:
        for element in parse_xml(path):
            texts = dict(element.attrib)
            string_id = texts.pop("id", None)
            if element.tag != "String" or not string_id or ENGLISH.attribute not in texts:
                raise SourceError(f'{path}: {string_id or element.tag} is not of the form '
                                  '<String id="..." en="..."/>')
            if unknown := sorted(texts.keys() - known_attributes):
                raise SourceError(f"{path}: {string_id} has the unknown language {unknown[0]}")
            if string_id in strings:
                raise SourceError(f"{path}: {string_id} is already in {origins[string_id]}")
            strings[string_id] = texts
            origins[string_id] = path
    return strings


def string_bundle(language, strings):
    bundle = ElementTree.Element("StringBundle")
    for string_id, texts in sorted(strings.items()):
        text = texts.get(language.attribute, texts[ENGLISH.attribute])
        ElementTree.SubElement(bundle, "String", id=string_id, text=text)
    return serialize_xml(bundle)


def write_language(language, strings, folder):
    bundle_name = f"{language.locale}/StringBundle.xml"
    write_if_changed(folder / bundle_name, string_bundle(language, strings))

    config = ElementTree.Element("I18N")
    ElementTree.SubElement(config, "Language", code=language.code,
                           bundle=f"platform:I18N/{bundle_name}")
    write_if_changed(folder / language.config, serialize_xml(config))


def skin_files(source):
    return sorted(source.glob("skins/**/*.xml"))


def pack_module(source, pictures, target):
    """The skins, texts and pictures of a module, in one pack."""
    skins = skin_files(source)
    for path in skins:
        parse_xml(path)
    strings = read_strings(sorted(source.glob("strings/*.xml")))
    named = [(path.name, path) for path in skins]
    if pictures:
        named += picture_files(pictures)[0]
    entries = named_contents(named)
    for language in LANGUAGES:
        entries[f"i18n/{language.code}.xml"] = string_bundle(language, strings)
    write_if_changed(target, build_pack(entries))


def pack(source, pictures, output):
    write_if_changed(output / "Orvane.tpc", PLATFORM_FILE.encode())
    pack_skins(sorted(source.glob("theme.xml")), output / "resources/orvane.res")
    pack_skins(skin_files(source), output / "resource/Default/Xtml.rdb")
    pack_pictures(pictures, output / "resource/Default/Res.rdb")
    strings = read_strings(sorted(source.glob("strings/*.xml")))
    for language in LANGUAGES:
        write_language(language, strings, output / "resource/I18N")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path, help="the folder of theme.xml, skins/ and strings/")
    parser.add_argument("pictures", type=Path, nargs="?", help="the folder of finished pictures")
    parser.add_argument("output", type=Path, help="the program's folder, or the module's pack")
    parser.add_argument("--module", action="store_true",
                        help="pack the skins, texts and pictures of a module into the file OUTPUT")
    arguments = parser.parse_args()
    if not arguments.module and not arguments.pictures:
        parser.error("the program's resources need the folder of pictures")
    try:
        if arguments.module:
            pack_module(arguments.source, arguments.pictures, arguments.output)
        else:
            pack(arguments.source, arguments.pictures, arguments.output)
    except SourceError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
