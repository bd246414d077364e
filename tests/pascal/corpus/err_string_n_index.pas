{ A character past string[N]'s N stops with runtime error 201. }
program err_string_n_index;
var w: string[3];
    i: integer;
begin
  w := 'abc';
  for i := 1 to 5 do
    writeln(w[i]);
end.
