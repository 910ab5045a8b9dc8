/*
 * Turns the text of a TMX map into grids, areas and properties measured in cells. Reader goes
 * through the root's children in document order, so a tile set has to stand before the layers that
 * use its numbers. Tile sets fill a list of tiles and a table from TMX numbers to places in that
 * list; layers look their cells up there and write them to a grid of their own. Rows are turned
 * over on the way, since TMX counts y downwards and the grid upwards.
 */
#include "engine/render/tiles/TileMapFile.h"

#include "base/Error.h"
#include "base/Math.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <string_view>

namespace Engine {
namespace {

// The top bits of a tile's number.
constexpr uint32_t FlipX = 1u << 31;
constexpr uint32_t FlipY = 1u << 30;
constexpr uint32_t FlipDiagonal = 1u << 29;

constexpr int LargestSide = 4096;
// Places in the list of tiles are stored as int16_t, whose largest value is 32767.
constexpr size_t MostTiles = 32767;

TileMapFile::Properties PropertiesOf(pugi::xml_node element)
{
    TileMapFile::Properties properties;
    for (const pugi::xml_node property : element.child("properties").children("property"))
        properties[property.attribute("name").value()] = property.attribute("value").value();
    return properties;
}

// A fixed scatter, so that a map looks the same in every run.
uint32_t Scatter(int x, int y, size_t layer)
{
    uint32_t hash = static_cast<uint32_t>(x) * 0x9e3779b1u ^ static_cast<uint32_t>(y) * 0x85ebca77u ^
                    static_cast<uint32_t>(layer + 1) * 0xc2b2ae3du;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    return hash ^ hash >> 15;
}

class Reader {
public:
    Reader(const std::string& text, const std::string& fileName, const TileMapFile::SpriteFinder& findSprite)
        : m_text(text), m_fileName(fileName), m_findSprite(findSprite)
    {
    }

    TileMapFile Read()
    {
        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_buffer(m_text.data(), m_text.size()); !result)
            Reject(result.offset, result.description());

        const pugi::xml_node map = document.document_element();
        if (std::string_view(map.attribute("orientation").value()) != "orthogonal" ||
            map.attribute("infinite").as_bool())
            Reject(map, "the map must be orthogonal and finite");
        // These come before the children are read: AddTile divides by m_cellPixels, and AddLayer
        // sizes its grid by m_size.
        m_size = {Side(map, "width"), Side(map, "height")};
        m_cellPixels = PixelSize(map, "tilewidth", "tileheight");
        m_file.properties = PropertiesOf(map);

        for (const pugi::xml_node child : map.children()) {
            const std::string_view kind = child.name();
            if (kind == "tileset")
                ReadTileSet(child);
            else if (kind == "layer")
                ReadTileLayer(child);
            else if (kind == "objectgroup")
                ReadObjectLayer(child);
            else if (kind == "group" || kind == "imagelayer")
                Reject(child, "only tile layers and object layers can be read");
        }
        return std::move(m_file);
    }

private:
    [[noreturn]] void Reject(ptrdiff_t offset, const std::string& reason) const
    {
        const auto end = m_text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(m_text));
        Fail("{}:{}: {}", m_fileName, 1 + std::count(m_text.begin(), end, '\n'), reason);
    }

    [[noreturn]] void Reject(pugi::xml_node element, const std::string& reason) const
    {
        Reject(element.offset_debug(), reason);
    }

    int Side(pugi::xml_node element, const char* name) const
    {
        // A missing attribute, or one that is no number, reads as 0 and so is refused.
        const int value = element.attribute(name).as_int();
        if (value < 1 || value > LargestSide)
            Reject(element, fmt::format("{} must be from 1 to {}", name, LargestSide));
        return value;
    }

    Vector2 PixelSize(pugi::xml_node element, const char* width, const char* height) const
    {
        return {static_cast<float>(Side(element, width)), static_cast<float>(Side(element, height))};
    }

    std::vector<uint32_t> Numbers(pugi::xml_node element, std::string text) const
    {
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream words(text);
        std::vector<uint32_t> numbers;
        // The loop ends at the first word that is no number. After "1 2" the stream is at its end;
        // after "1 x" it is not, and the text is refused. An empty text gives an empty list.
        for (uint32_t number = 0; words >> number;)
            numbers.push_back(number);
        if (!words.eof())
            Reject(element, "expected the numbers of tiles");
        return numbers;
    }

    void AddTile(uint32_t number, pugi::xml_node image, const Rect& part, Vector2 pixels)
    {
        if (m_tiles.size() == MostTiles)
            Reject(image, "there are too many tiles");
        try {
            // The size is kept in cells: 32 by 64 pixels on cells of 32 by 32 become 1 by 2.
            m_tiles.push_back({m_findSprite(image.attribute("source").value()), part, pixels / m_cellPixels});
        } catch (const Error& error) {
            Reject(image, error.what());
        }
        m_tileByNumber[number] = static_cast<int16_t>(m_tiles.size() - 1);
    }

    void ReadTileSet(pugi::xml_node set)
    {
        if (set.attribute("source") || set.attribute("spacing").as_int() != 0 || set.attribute("margin").as_int() != 0)
            Reject(set, "a tile set must be inside the map and have no spacing or margin");
        uint32_t number = set.attribute("firstgid").as_uint();

        const pugi::xml_node picture = set.child("image");
        if (!picture) {
            // Each tile has a picture of its own here, and ids may have gaps, so the number comes
            // from the id and not from counting.
            for (const pugi::xml_node tile : set.children("tile")) {
                const pugi::xml_node image = tile.child("image");
                AddTile(number + tile.attribute("id").as_uint(), image, {0, 0, 1, 1},
                        PixelSize(image, "width", "height"));
            }
            return;
        }

        const Vector2 tilePixels = PixelSize(set, "tilewidth", "tileheight");
        // The counts keep their fraction: a picture 100 pixels wide with tiles of 32 gives 3.125,
        // so three columns are read, each 1 / 3.125 = 0.32 of the width, and the last 4 pixels are
        // left out.
        const Vector2 count = PixelSize(picture, "width", "height") / tilePixels;
        for (float row = 1; row <= count.y; ++row) {
            // Numbers run along each row, from the top row down. Parts are measured from the
            // bottom, so the first of two rows has y = 1 - 1 / 2 = 0.5.
            for (float column = 1; column <= count.x; ++column)
                AddTile(number++, picture, {(column - 1) / count.x, 1 - row / count.y, 1 / count.x, 1 / count.y},
                        tilePixels);
        }
    }

    TileGrid::Cell CellOf(pugi::xml_node element, uint32_t value) const
    {
        // 0x80000005 is tile 5 with FlipX set. Number 0 is the empty cell.
        const uint32_t number = value & ~(FlipX | FlipY | FlipDiagonal);
        if (number == 0)
            return {};
        const auto tile = m_tileByNumber.find(number);
        if (tile == m_tileByNumber.end())
            Reject(element, fmt::format("no tile has the number {}", number));
        return {tile->second, (value & FlipX) != 0, (value & FlipY) != 0, (value & FlipDiagonal) != 0};
    }

    TileMapFile::Layer& AddLayer(pugi::xml_node element)
    {
        const std::string name = element.attribute("name").value();
        if (name.empty() || std::ranges::count(m_file.layers, name, &TileMapFile::Layer::name) != 0)
            Reject(element, "each layer needs a name of its own");

        const Ref<TileGrid> grid = Make<TileGrid>();
        grid->Resize(m_size.x, m_size.y);
        grid->SetTiles(m_tiles);
        // The reference holds only until the next layer is added, as the vector may then move its
        // layers.
        return m_file.layers.emplace_back(TileMapFile::Layer{name, PropertiesOf(element), grid, {}});
    }

    void ReadTileLayer(pugi::xml_node element)
    {
        TileMapFile::Layer& layer = AddLayer(element);
        const pugi::xml_node data = element.child("data");
        if (std::string_view(data.attribute("encoding").value()) != "csv")
            Reject(element, "a layer's data must be in CSV");
        const std::vector<uint32_t> values = Numbers(data, data.text().get());
        const size_t cells = static_cast<size_t>(m_size.x) * m_size.y;
        // The loop below reads one value per cell without checking for the end, so the counts must
        // agree first.
        if (values.size() != cells)
            Reject(data, fmt::format("expected {} cells, not {}", cells, values.size()));

        auto value = values.begin();
        // The file's first row is the top one: in a map 3 cells high it goes to y = 2.
        for (int y = m_size.y - 1; y >= 0; --y) {
            for (int x = 0; x < m_size.x; ++x)
                layer.grid->Set(x, y, CellOf(data, *value++));
        }
        layer.areas = layer.grid->CoveredAreas();
    }

    void ReadObjectLayer(pugi::xml_node element)
    {
        TileMapFile::Layer& layer = AddLayer(element);
        for (const pugi::xml_node object : element.children("object")) {
            const auto read = [&](const char* x, const char* y) {
                return Vector2{object.attribute(x).as_float(), object.attribute(y).as_float()} / m_cellPixels;
            };
            const Vector2 topLeft = read("x", "y");
            const Vector2 size = read("width", "height");
            // The negated comparison refuses NaN too. A point has no width or height, which read
            // as 0, and is refused as well.
            if (!(size.x > 0 && size.y > 0) || object.attribute("gid") || object.child("ellipse"))
                Reject(object, "only rectangles can be read");

            // In a map 10 cells high, a rectangle with its top at 2 and a height of 3 gets y = 10
            // - 2 - 3 = 5.
            const Rect area{topLeft.x, static_cast<float>(m_size.y) - topLeft.y - size.y, size.x, size.y};
            layer.areas.push_back(area);
            Fill(*layer.grid, area, object);
        }
    }

    void Fill(TileGrid& grid, const Rect& area, pugi::xml_node object) const
    {
        std::vector<TileGrid::Cell> choices;
        Vector2Int step{1, 1};
        // Without a "fill" property the list is empty, and the object adds an area but no tiles.
        // Repeating a number makes it more frequent, and 0 leaves cells empty: with "7,7,0" about
        // one choice in three is blank.
        for (const uint32_t value : Numbers(object, PropertiesOf(object)["fill"])) {
            const TileGrid::Cell& cell = choices.emplace_back(CellOf(object, value));
            if (cell.tile >= 0) {
                const Vector2 size = m_tiles[cell.tile].size;
                // The step is the largest tile in whole cells, so that neighbours do not overlap:
                // sizes of 1 by 2 and 1.5 by 1 give a step of 2 by 2.
                step = {std::max(step.x, CeilToInt(size.x)), std::max(step.y, CeilToInt(size.y))};
            }
        }
        if (choices.empty())
            return;

        for (int y = std::max(RoundToInt(area.y), 0); y < std::min(RoundToInt(area.YMax()), m_size.y); y += step.y) {
            for (int x = std::max(RoundToInt(area.x), 0); x < std::min(RoundToInt(area.XMax()), m_size.x); x += step.x)
                grid.Set(x, y, choices[Scatter(x, y, m_file.layers.size()) % choices.size()]);
        }
    }

    const std::string& m_text;
    const std::string& m_fileName;
    const TileMapFile::SpriteFinder& m_findSprite;
    Vector2Int m_size;
    Vector2 m_cellPixels;
    std::vector<TileGrid::Tile> m_tiles;
    std::map<uint32_t, int16_t> m_tileByNumber;
    TileMapFile m_file;
};

} // namespace

TileMapFile TileMapFile::Parse(const std::string& text, const std::string& fileName, const SpriteFinder& findSprite)
{
    return Reader(text, fileName, findSprite).Read();
}

} // namespace Engine
