var i: integer; s: string;
function h: integer;
begin
  i := i + 1;
  Result := i;
end;
begin
  s := 'abcdefgh'; i := 1;
  writeln(copy(s, h, h));
  i := 1;
  writeln(pos(copy(s, h, 1), copy(s, h, 3)));
end.
