{ An element past a set's 256 values in a set constructor: runtime error 201. }
program err_set_element;
var s: set of char;
    n: integer;
begin
  s := [];
  n := 250;
  while n < 260 do
  begin
    if n in [250..255] then
      writeln(n, ' fits');
    s := s + [chr(n mod 256)];
    n := n + 3;
    writeln([n] <= [0..255]);
  end;
end.
