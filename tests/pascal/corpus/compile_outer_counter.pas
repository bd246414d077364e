{ A for loop in a nested routine counting with its enclosing routine's variable.
  compile error: 9:9 }
program compile_outer_counter;
procedure outer;
var i: integer;

  procedure inner;
  begin
    for i := 1 to 3 do
      write(i);
  end;

begin
  inner;
  writeln;
end;

begin
  outer;
end.
