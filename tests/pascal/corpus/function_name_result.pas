{ A function's own name read inside it is its result so far; with parentheses it calls itself. }
var calls: integer;
function g: integer;
begin
  calls := calls + 1;
  g := 1;
  if calls < 5 then g := g + 10;
  if calls < 3 then g := g() + g;
end;
function fact(n: integer): integer;
begin
  if n <= 1 then fact := 1 else fact := n * fact(n - 1);
  fact := fact + 0;
end;
function h: integer;
begin
  Result := 4;
  h := h * Result;
  Result := Result + h;
end;
begin
  writeln(g, ' ', calls);
  writeln(fact(5), ' ', h);
end.
