var g: integer;
function f: integer;
begin
  g := 11;
  Result := 2;
end;
begin
  g := 1;
  writeln(g:f, '|');
end.
